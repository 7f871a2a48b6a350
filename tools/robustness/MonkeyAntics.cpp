/*
 * Carries out the random player's antics: touches, keys, drives, fights, and disturbances of the
 * device, the clock and the services. Touches aim either at a control picked by ChooseControl or
 * at any point of the screen. Drives and fights are handed to the pilots, whose failure to arrive
 * or to win is accepted here. Since all draws come from the shared stream, their order is part of
 * what a seed reproduces.
 */
#include "autoplay/AutoPlayer.h"
#include "drive/Sight.h"
#include "engine/canvas/Button.h"
#include "engine/device/Input.h"
#include "engine/scene/Scene.h"
#include "home/zones/BuildingStoreArea.h"
#include "pilots/FightPilot.h"
#include "robustness/Monkey.h"
#include "robustness/Situation.h"
#include "standins/StandIns.h"

namespace kelp {
namespace {

constexpr float Half = 0.5f;
constexpr float WayOutAppeal = 0.15f; // of a button that closes its screen, so that the others get their turn
constexpr float FailureChance = 0.15f;
constexpr int SecondFinger = 1;

// In seconds.
constexpr float LongestDoubleTap = 0.25f;
constexpr float LongestDrag = 0.6f;
constexpr float LongestWait = 1;
constexpr float LongestStall = 3;
constexpr float LongestSkirmish = 5;
constexpr float LongestShift = 40;
constexpr float LongestAbsence = 40 * 24 * 3600;

constexpr std::array WaysOut{"Close", "Outside", "GiveUp", "Home"};
constexpr std::array Gates{"Teleporter/Entry", "MechaBay/GrowthZone", "Burrow1/Entry", "Burrow2/Entry",
                           "Burrow3/Entry"};
constexpr std::array Keys{"Escape", "Return", "Space"};
constexpr std::array Services{"suite",   "fetch",   "push", "attribution", "social", "share",        "backend", "store",
                              "payment", "restore", "ads",  "ad display",  "banner", "interstitial", "rewarded"};
constexpr Vec2Int SmallestScreen{240, 240}, LargestScreen{1600, 1600};

/// Seconds, hours and weeks are about equally likely.
TimeSpan AnyAbsence(RandomStream& random, bool backwards = false) {
    // The power spreads the draws evenly over magnitudes: 0 gives one second, 0.5 about 31
    // minutes, and 1 the full 40 days.
    return TimeSpan::FromSeconds((backwards ? -1 : 1) * std::pow(LongestAbsence, random.Value()));
}

bool IsWayOut(const SceneObject& control) {
    return std::ranges::find(WaysOut, control.Name()) != WaysOut.end();
}

} // namespace

Vec2 Monkey::AnyPoint() {
    // Braces fix the order of the two draws, x before y, which keeps a seed repeatable.
    const Vec2 share{random.Value(), random.Value()};
    return share * Vec2(Device::Current().screenSize);
}

Vec2 Monkey::ChooseControl() {
    std::vector<SceneObject*> controls;
    std::vector<float> appeals;
    for (const Control* control : Scene::Current().FindAll<Control>()) {
        SceneObject& object = control->Object();
        controls.push_back(&object);
        // The appeal falls with the root of the taps so far: 1 for an untried control, 0.5 after
        // three taps. An untried way out starts at 0.15. Counts go by path, so they outlive the
        // object and are shared by controls with the same path.
        appeals.push_back((IsWayOut(object) ? WayOutAppeal : 1) / std::sqrt(1.0f + tapsByControl[object.Path()]));
    }
    while (!controls.empty()) {
        const std::size_t chosen = ChooseByWeight(appeals);
        // A control that cannot be touched is dropped and another drawn. Its appeal must go with
        // it, as the two lists share their indices; each pass shortens them, so the loop ends.
        if (const std::optional<Vec2> position = Sight::AimAt(*controls[chosen]).position) {
            ++tapsByControl[controls[chosen]->Path()];
            Note("  on " + controls[chosen]->Path());
            return *position;
        }
        controls.erase(controls.begin() + chosen);
        appeals.erase(appeals.begin() + chosen);
    }
    return AnyPoint();
}

void Monkey::TapAt(Vec2 position) {
    driver.Press(position);
    driver.Release();
}

void Monkey::TapControl() {
    TapAt(ChooseControl());
}

void Monkey::DoubleTap() {
    // The place is chosen once, so the second tap lands there even if the first has changed what
    // lies under it.
    const Vec2 position = ChooseControl();
    TapAt(position);
    driver.Play(random.Range(0.0f, LongestDoubleTap));
    TapAt(position);
}

// Both fingers are lifted in one frame.
void Monkey::TapTwoControls() {
    // Both places are settled before either finger goes down, and they may be the same one.
    const Vec2 first = ChooseControl(), second = ChooseControl();
    // The driver's calls name no finger, so the second one is queued by hand just before each of
    // them.
    Input::Current().Queue({TouchPhase::Began, SecondFinger, second});
    driver.Press(first);
    Input::Current().Queue({TouchPhase::Ended, SecondFinger, second});
    driver.Release();
}

void Monkey::TapAnywhere() {
    TapAt(AnyPoint());
}

void Monkey::Drag() {
    // When the game is free to play, a drag starts at any point; otherwise half of them start on a
    // control.
    driver.Press(Chance(Half) && !Situation::IsFreeToPlay() ? ChooseControl() : AnyPoint());
    const Vec2 end = AnyPoint();
    driver.MoveTo(end, random.Range(0.0f, LongestDrag));
    driver.Release();
}

void Monkey::Wait() {
    driver.Play(random.Range(0.0f, LongestWait));
}

void Monkey::PressKey() {
    Input::Current().QueueKey(Keys[random.Range(0, static_cast<int>(Keys.size()))]);
    Input::Current().QueueWheel(random.Range(-1.0f, 1.0f));
    driver.Step();
}

void Monkey::DriveToOneOf(const std::vector<SceneObject*>& places) {
    if (places.empty()) return;
    const SceneObject& place = *places[random.Range(0, static_cast<int>(places.size()))];
    Note("  to " + place.Path());
    // TryDriveTo is used because a locked joystick or a blocked way is ordinary here and must not
    // throw. Its result is ignored.
    RoverPilot(driver).TryDriveTo(BaseSurvey::PlaceOf(place.GetTransform()));
    Wait();
}

void Monkey::DriveToPad() {
    std::vector<SceneObject*> pads;
    for (const auto* pad : Scene::Current().FindAll<BuildingStoreArea>()) pads.push_back(&pad->Object());
    DriveToOneOf(pads);
}

void Monkey::DriveToGate() {
    std::vector<SceneObject*> gates;
    // A path that matches nothing at the moment adds nothing, so the choice is among the gates
    // that exist.
    for (const char* path : Gates) std::ranges::copy(Target::Path(path).Objects(), std::back_inserter(gates));
    DriveToOneOf(gates);
}

void Monkey::Work() {
    AutoPlayer(driver).Play(Goal::End, random.Range(0.0f, LongestShift));
}

void Monkey::Fight() {
    FightPilot(driver).Play(random.Range(0.0f, LongestSkirmish), [] { return !Situation::IsFighting(); });
}

void Monkey::FightToTheEnd() {
    FightPilot pilot(driver);
    pilot.standsStill = Chance(Half);
    // Choosing a card counts as part of the fight here, so the pilot stays on to pick one.
    const auto isInterrupted = [] { return !Situation::IsFighting() && !Situation::IsChoosingCard(); };
    // Winning, falling and being interrupted are all accepted; using up the longest fight, 15
    // minutes, is the one failure.
    if (pilot.Play(FightPilot::LongestFight, isInterrupted) == FightOutcome::TimeUp)
        throw std::runtime_error("the fight does not end");
}

void Monkey::Stall() {
    // One single frame is given up to three seconds. It bypasses the driver, so faults are asked
    // for by hand afterwards.
    Engine::Current().Frame(random.Range(0.0f, LongestStall));
    Driver::ThrowOnFaults();
}

void Monkey::Pause() {
    // The finger stays down across the pause, so the game meets a touch that began before it and
    // ends after it.
    driver.Press(AnyPoint());
    Engine::Current().SetPaused(true);
    // The clock jumps between pausing and resuming, as if the player had been away that long.
    Clock::Jump(AnyAbsence(random));
    Engine::Current().SetPaused(false);
    driver.Release();
}

void Monkey::LoseFocus() {
    driver.Press(AnyPoint());
    Engine::Current().SetFocused(false);
    // Time is played while the focus is gone, with the finger still held.
    Wait();
    Engine::Current().SetFocused(true);
    driver.Release();
}

void Monkey::Resize() {
    const Vec2Int size{random.Range(SmallestScreen.x, LargestScreen.x),
                       random.Range(SmallestScreen.y, LargestScreen.y)};
    // Half the time the size goes back to that of a fresh Device, so the run does not stay on odd
    // screens.
    Device::Current().screenSize = Chance(Half) ? size : Device().screenSize;
    driver.Step();
}

void Monkey::JumpClock() {
    Clock::Jump(AnyAbsence(random, Chance(Half)));
    driver.Step();
}

void Monkey::UpsetServices() {
    // Each service is drawn afresh, so a call can mend what an earlier one broke.
    for (const char* service : Services) StandIns::SetFails(service, Chance(FailureChance));
    Device::Current().hasNetwork = !Chance(FailureChance);
}

void Monkey::Restart() {
    driver.Quit();
    // The jump falls between quitting and starting, so the game finds the time changed at launch;
    // in 15% of cases it has gone backwards.
    Clock::Jump(AnyAbsence(random, Chance(FailureChance)));
    Start();
}

} // namespace kelp
