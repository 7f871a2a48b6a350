/*
 * Gives testers direct ways to read or force a state in the level, profile, list, refresh and
 * counter code. TestInEditor polls keys, while Demo and DailyRefreshManagerTest do their work
 * once, on starting. KelpProfileTest and NumberDisplayerTest wait for their public methods to be
 * called, which the table in FunctionCallers.cpp does by name.
 */
#include "diagnostics/trials/Trials.h"

#include "core/app/App.h"
#include "core/time/DailyRefreshManager.h"
#include "core/time/DataFormater.h"
#include "engine/debug/DebugWindows.h"
#include "engine/scene/SceneObject.h"
#include "home/level/LevelUpDataConfig.h"
#include "home/level/PlayerLevelSystem.h"
#include "services/account/KelpProfile.h"
#include "ui/numbers/NumberDisplayer.h"
#include "ui/scrolling/RecycleScrollRect.h"

namespace kelp {

KELP_COMPONENT(TestInEditor);
KELP_COMPONENT(KelpProfileTest);
KELP_COMPONENT(Demo);
KELP_COMPONENT(DailyRefreshManagerTest);
KELP_COMPONENT(NumberDisplayerTest);

namespace {

constexpr int TrialExp = 5000;
constexpr int SampleCount = 10;
constexpr int SampleIndex = 999;
constexpr int CounterStep = 50;

// The first line asks for the level after the current one: at level 4 it passes 5.
void LogPlayerLevel() {
    const LevelUpDataConfig& levels = LevelUpDataConfig::Instance();
    Log::Error("[Player]Exp to next level: {0}",
               levels.GetExpToLevel(GetSystem<PlayerLevelSystem>().PlayerLevel.Value() + 1));
    Log::Error("[Player]Percant to next level: {0}", levels.GetExpPercantToNextLevel());
    Log::Error("[Player]Max level config: {0}", levels.GetMaxLevel());
}

} // namespace

void TestInEditor::OnWake() {
    Object().SetActive(false);
}

void TestInEditor::OnFrame() {
    // M and E may be letters of a command being typed.
    if (DebugWindows::Current().IsTyping()) return;
    if (Input::Current().WasKeyPressed("M")) LogPlayerLevel();
    if (Input::Current().WasKeyPressed("E")) GetSystem<PlayerLevelSystem>().AddExp(TrialExp);
}

void KelpProfileTest::LogInit() {
    Log::Info(ToText(KelpProfile::IsInit()));
}

// Logs the state first, so the log shows whether the profile was initialised before the write.
// LogValue reads the entry named by Key, so it shows this one only when Key holds the same name.
void KelpProfileTest::Set() {
    LogInit();
    KelpProfile::Set("TestKey2", true);
}

void KelpProfileTest::LogValue() {
    Log::Info(ToText(KelpProfile::Get(Key, false)));
}

void Demo::OnStart() {
    std::vector<RecycleScrollRect::Item> samples(SampleCount);
    // The generator runs once per element, so the ten items are separate objects that merely hold
    // the same index.
    std::ranges::generate(samples, [] { return std::make_shared<SampleEntryData>(SampleIndex); });
    _scrollRect->SetUIData(std::move(samples));
}

void DailyRefreshManagerTest::OnStart() {
    const DateTime today = Clock::Today();
    // The year before a leap year is never one itself, so 29 February has no counterpart there and
    // becomes 28 February. Other days keep their number.
    const bool isLeapDay = today.Month() == 2 && today.Day() == 29;
    const DateTime yearAgo(today.Year() - 1, today.Month(), isLeapDay ? today.Day() - 1 : today.Day());
    DailyRefreshManager::Instance().Model().LastRefreshTime.SetValue(DataFormater::GetDayTimeStamp(yearAgo));
}

// Counts from what the displayer reports, not from a number kept here: 10 becomes 60.
void NumberDisplayerTest::Add() {
    _displayer2->SetNumber(_displayer2->Number() + CounterStep);
}

void NumberDisplayerTest::Set() {
    _displayer2->SetNumber(_setValue);
}

void NumberDisplayerTest::Recover() {
    _displayer2->SetNumber(0);
}

} // namespace kelp
