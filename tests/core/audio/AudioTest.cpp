/*
 * Plays music, one-shots and vibration pulses through their managers and checks what can be heard
 * or felt. Each test starts with a spawned BasicComponent object, and Playing() looks through the
 * sound sources below it for what sounds at this moment. Speaker::Current().Played() instead
 * counts starts by clip path, and a new run begins with it empty. The music, sound and vibration
 * switches are separate, and each is kept over a restart.
 */
#include "core/analytics/EditorStatic.h"
#include "core/analytics/IStaticDelegate.h"
#include "core/audio/AudioClipHelper.h"
#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "core/goods/BuildingType.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/Speaker.h"
#include "standins/Haptics.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class AudioTest : public EngineTest {
protected:
    AudioTest() { SpawnBase(); }

    void SpawnBase() { base = &Instantiate(Templates::Get("BasicComponent")); }

    /// The paths of the sounds that are playing now.
    std::vector<std::string> Playing() const {
        std::vector<std::string> paths;
        for (const SoundSource* source : base->FindAllInChildren<SoundSource>()) {
            if (source->IsPlaying()) paths.push_back(source->Clip().Path());
        }
        return paths;
    }

    static AudioManager& Audio() { return AudioManager::Instance(); }
    static AudioClipHelper& Clips() { return AudioClipHelper::Instance(); }

    Ref<SceneObject> base;
};

TEST_F(AudioTest, TheSameMusicStartsAgainOnlyAfterItWasClosed) {
    Clips().PlayBuildBGM();
    Play(70);
    EXPECT_THAT(Playing(), ElementsAre("music/home"));

    // A stopped track stays the current one, so asking for it again starts nothing and only
    // ContinueBGM brings it back. Closing it, further down, lets the same request start it anew.
    Audio().StopBGM();
    Clips().PlayBuildBGM();
    EXPECT_THAT(Playing(), ElementsAre());
    Audio().ContinueBGM();
    EXPECT_THAT(Playing(), ElementsAre("music/home"));

    Clips().CloseBuildBGM();
    EXPECT_THAT(Playing(), ElementsAre());
    Clips().PlayBuildBGM();
    EXPECT_THAT(Playing(), ElementsAre("music/home"));

    // The scene's own music takes over from the home track without a CloseBuildBGM first.
    Spawn(R"({"SceneBGM": {"_bgmClip": "music/fight"}})");
    EXPECT_THAT(Playing(), ElementsAre("music/fight"));
}

TEST_F(AudioTest, SwitchesSurviveARestartAndTheMusicComesBackWithItsOwn) {
    Clips().PlayBuildBGM();
    Clips().PlayVictory();
    Audio().Model.SetIsBgmOpen(false);
    Audio().Model.SetIsSoundOpen(false);
    VibrationManager::Instance().SetIsOpen(false);
    EXPECT_THAT(Playing(), ElementsAre("ui/victory")) << "a sound that has begun goes on";

    // Playing() searches below base, so the new run needs a base of its own before anything is
    // played.
    Restart();
    SpawnBase();
    Clips().PlayBuildBGM();
    Clips().PlayVictory();
    Audio().PlayLoopSound(Sound("ui/coin"));
    // The three requests above, the looping sound included, start nothing while the saved switches
    // are off.
    EXPECT_THAT(Speaker::Current().Played(), ElementsAre());
    EXPECT_FALSE(VibrationManager::Instance().IsOpen());

    // The home music asked for while the switch was off is remembered, and starts as soon as the
    // switch goes on.
    Audio().Model.SetIsBgmOpen(true);
    EXPECT_THAT(Playing(), ElementsAre("music/home"));
}

TEST_F(AudioTest, OnlyTheVibrationSwitchReportsBeingTurnedOffTwice) {
    // The using line keeps the base's other LogEvent overloads visible, which the override would
    // hide.
    struct Sink : EditorStatic {
        using EditorStatic::LogEvent;
        void LogEvent(const std::string& name) override { names.push_back(name); }
        std::vector<std::string> names;
    };
    // The list of statics owns the sink; the reference is good for as long as the list holds it.
    auto& sink = static_cast<Sink&>(*IStaticDelegate::Statics().emplace_back(std::make_unique<Sink>()));
    IStaticDelegate::SetIsOpen(true);
    for (const bool isOpen : {false, false, true}) {
        Audio().Model.SetIsBgmOpen(isOpen);
        Audio().Model.SetIsSoundOpen(isOpen);
        VibrationManager::Instance().SetIsOpen(isOpen);
    }
    // Round one reports all three switches, round two only the vibration, though it was off
    // already, and round three, which turns them on, reports nothing.
    EXPECT_THAT(sink.names,
                ElementsAre(HasSubstr("Music"), HasSubstr("Sound"), HasSubstr("Vibrate"), HasSubstr("Vibrate")));
}

TEST_F(AudioTest, OneShotsOverlapAndEndAfterTheirDuration) {
    for (int i = 0; i < 40; ++i) Audio().PlaySoundEffect(Sound("ui/victory"), 0.5f);
    EXPECT_EQ(Playing().size(), 40u);
    Play(0.6);
    EXPECT_THAT(Playing(), ElementsAre());
}

TEST_F(AudioTest, HandOversClimbToTheLastClip) {
    // The clip number is index + 1 kept within 1 to 10: -1 and 0 give submit1, 1 gives submit2,
    // and 9, 10 and 500 give submit10. The expected pairs are in text order, so submit10 precedes
    // submit2.
    for (const int index : {-1, 0, 1, 9, 10, 500}) Clips().PlaySubmitResource(index);
    EXPECT_THAT(Speaker::Current().Played(),
                ElementsAre(Pair("home/submit1", 2), Pair("home/submit10", 3), Pair("home/submit2", 1)));
}

TEST_F(AudioTest, EveryBuildingButTheBurrowHasASoundOfItsOwn) {
    for (const BuildingType type : EnumValues<BuildingType>()) {
        const size_t before = Speaker::Current().Played().size();
        Clips().PlayCreateBuilding(type);
        // Played() has one entry for each clip, so its size grows only when a clip not heard
        // before starts; a clip shared by two buildings would fail here. The bool adds 0 or 1.
        const bool sounds = type >= BuildingType::MuBao && type != BuildingType::DiDong;
        EXPECT_EQ(Speaker::Current().Played().size(), before + sounds) << EnumName(type);
    }
}

TEST_F(AudioTest, PulsesObeyTheVibrationSwitch) {
    std::vector<HapticImpact> felt;
    Haptics::Current().OnImpact.Subscribe(Owner(), [&](HapticImpact impact) { felt.push_back(impact); });
    VibrationManager& vibration = VibrationManager::Instance();
    vibration.LightImpact();
    vibration.HeavyImpact();
    vibration.SetIsOpen(false);
    vibration.MediumImpact();
    EXPECT_THAT(felt, ElementsAre(HapticImpact::Light, HapticImpact::Heavy));
}

} // namespace
} // namespace kelp
