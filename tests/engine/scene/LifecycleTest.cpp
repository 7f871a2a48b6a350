/*
 * Loads small scenes, drives the engine by hand and compares what ran, and in which order, with
 * what is expected. Witness components write their hooks into one shared Journal, and TakeJournal
 * hands out the lines and empties it, so a check sees just what came since the last one. A
 * reaction attached to a hook lets a test act in the middle of a pass. Routines, delays and event
 * handlers are followed through counters and traces instead.
 */
#include "engine/scene/Scheduler.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> lines;
    Event<int> ping;
};

std::vector<std::string> TakeJournal() {
    return std::exchange(PerRun<Journal>().lines, {});
}

/// Writes down each of its hooks, and runs what a test attaches to them.
class Witness : public Component {
public:
    KELP_FIELDS(other)

    void Note(const std::string& what) {
        // The line is stored before the reaction runs, so whatever the reaction sets off is listed
        // after its cause. A hook without a reaction passes an empty Action to Invoke.
        PerRun<Journal>().lines.push_back(Object().Name() + " " + what);
        Invoke(reactions[what]);
    }

    Ref<Witness> other;
    std::map<std::string, Action> reactions;

private:
    void OnWake() override { Note(other ? "wake, bound" : "wake"); }
    void OnEnable() override {
        // Ends when the object goes inactive, so it has to be made anew on each enable.
        WhileActive(PerRun<Journal>().ping, [this](int value) { Note(Format("ping {0}", value)); });
        Note("enable");
    }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
KELP_COMPONENT(Witness);

// Counts before it waits: the counter is 1 as soon as the routine starts and then grows by one for
// each wait that ends. It must outlive the routine.
Routine CountUp(int* counter, Wait wait) {
    while (true) {
        ++*counter;
        co_yield wait;
    }
}

class LifecycleTest : public EngineTest {
protected:
    static Witness& WitnessAt(std::string_view path) { return At(path).Get<Witness>(); }

    void LoadTwo() {
        LoadObjects(R"([{"name": "A", "Witness": {}}, {"name": "B", "Witness": {}}])");
        Frames();
        TakeJournal();
    }
};

TEST_F(LifecycleTest, AllWakeThenAllAreEnabledThenFramesRunInOrder) {
    LoadObjects(R"([{"name": "A", "Witness": {"other": "/B"}, "children": [
                        {"name": "Off", "Witness": {"enabled": false}},
                        {"name": "Hidden", "active": false, "Witness": {}}]},
                    {"name": "B", "Witness": {}}])");
    // References are bound before the first wake, so A sees B although B comes later in the list.
    // A disabled component still wakes; one on an inactive object stays silent until it is
    // activated.
    EXPECT_THAT(TakeJournal(), ElementsAre("A wake, bound", "Off wake", "B wake", "A enable", "B enable"));
    // Slightly more than one fixed step of 0.02 seconds, so a single step runs.
    engine->Frame(0.021);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A start", "B start", "A step", "B step", "A frame", "B frame", "A late", "B late"));

    At("A/Hidden").SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("Hidden wake", "Hidden enable"));
    At("A").SetActive(false);
    At("A").SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "Hidden disable", "A enable", "Hidden enable"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    LoadTwo();
    const Ref<Witness> b = WitnessAt("B");
    WitnessAt("A").reactions["frame"] = [&] { b->Object().Destroy(); };
    engine->Frame(0.001);
    // B is still called for the rest of this frame and gets disable and destroy after the last
    // late call.
    EXPECT_THAT(TakeJournal(), ElementsAre("A frame", "B frame", "A late", "B late", "B disable", "B destroy"));
    EXPECT_FALSE(b);

    engine->Frame(0.001); // A now uses the dead reference
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Witness on A: used a reference to a Witness that is destroyed")));
    EXPECT_THAT(TakeJournal(), ElementsAre("A frame", "A late"));
}

TEST_F(LifecycleTest, AComponentDisabledDuringAPassIsSkipped) {
    LoadTwo();
    WitnessAt("A").reactions["frame"] = [] { At("B").SetActive(false); };
    engine->Frame(0.001);
    EXPECT_THAT(TakeJournal(), ElementsAre("A frame", "B disable", "A late"));
}

TEST_F(LifecycleTest, ASceneChangeInsideACallbackWaitsAndSparesKeptObjects) {
    LoadTwo();
    WriteContent("scenes/Next.json", R"({"objects": [{"name": "C", "Witness": {}}]})");
    At("B").KeepAcrossScenes();
    WitnessAt("A").reactions["frame"] = [] { Scene::Current().Load("Next"); };
    engine->Frame(0.001);
    // The old scene goes at the end of the frame. B is kept and gets no hook from the change.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A frame", "B frame", "A late", "B late", "A disable", "A destroy", "C wake", "C enable"));
    EXPECT_EQ(Scene::Current().Name(), "Next");

    Scene::Current().Load("Missing");
    Frames();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("scenes/Missing.json")));
    EXPECT_TRUE(Scene::Current().Find("C"));
}

TEST_F(LifecycleTest, WhatAnObjectOwnsEndsWithIt) {
    // Read before the scene has a Witness. The two in the reloaded scene each hold a ping
    // subscription, hence the 2 added at the end.
    const int subscriptionsBefore = Subscription::CountActive();
    LoadTwo();
    Witness& a = WitnessAt("A");
    int calls = 0;
    a.StartRoutine(CountUp(&calls, Wait::Seconds(0.5f)));
    a.Delay(0.5f, [&] { ++calls; });
    PerRun<Journal>().ping.Subscribe(a, [&] { ++calls; });
    auto handedOut = IfAlive(a, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "a routine's first step runs at once";

    // Ends the life of a, so the reference must not be used below. One second is past both
    // half-second waits, and anything that survived would raise calls above 1.
    engine->LoadScene("Test");
    Play(1);
    PerRun<Journal>().ping.Raise(1);
    handedOut();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PerRun<Scheduler>().CountRunning(), 0);
    EXPECT_EQ(Subscription::CountActive(), subscriptionsBefore + 2);
}

TEST_F(LifecycleTest, GoingInactiveEndsRoutinesAndScopedSubscriptionsButNotDelays) {
    LoadTwo();
    int steps = 0, delayed = 0;
    WitnessAt("A").StartRoutine(CountUp(&steps, Wait::Frame()));
    WitnessAt("A").Delay(0.1f, [&] { ++delayed; });
    At("A").SetActive(false);
    At("A").SetActive(true);
    TakeJournal();
    PerRun<Journal>().ping.Raise(7);
    EXPECT_THAT(TakeJournal(), ElementsAre("B ping 7", "A ping 7"));
    Play(0.2);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(delayed, 1);
}

TEST_F(LifecycleTest, WaitsFollowTheirOwnClocks) {
    int game = 0, real = 0, fixed = 0, frames = 0;
    RunRoutine({}, CountUp(&game, Wait::Seconds(0.5f)));
    RunRoutine({}, CountUp(&real, Wait::RealSeconds(0.5f)));
    RunRoutine({}, CountUp(&fixed, Wait::FixedStep()));
    RunRoutine({}, CountUp(&frames, Wait::Frame()));
    Play(1);
    // One second is 60 frames and 50 fixed steps; the count made at the start gives 61 and 51. The
    // half-second waits end twice, giving 3.
    EXPECT_EQ(std::tuple(game, real, fixed, frames), std::tuple(3, 3, 51, 61));
    Time::SetScale(0);
    Play(1);
    // With game time stopped, real time and frames go on: 3 + 2 = 5 and 61 + 60 = 121.
    EXPECT_EQ(std::tuple(game, real, fixed, frames), std::tuple(3, 5, 51, 121));
    Time::SetScale(1);
    // A long frame is cut to 5 fixed steps, from 51 to 56, where 60 seconds would ask for 3000.
    engine->Frame(60); // a stall
    EXPECT_EQ(fixed, 56);
}

Routine Inner(std::string* trace) {
    *trace += "b";
    co_yield Wait::Frame();
    *trace += "c";
}

Routine Outer(std::string* trace) {
    *trace += "a";
    Routine inner = Inner(trace);
    // Runs Inner up to its first wait within the same call, so the trace is already "ab" when
    // RunRoutine returns.
    co_yield inner;
    *trace += "d";
    throw std::runtime_error("broken");
}

TEST_F(LifecycleTest, NestedRoutinesRunInPlaceAndAThrowIsAFault) {
    std::string trace;
    const RoutineHandle handle = RunRoutine({}, Outer(&trace));
    EXPECT_EQ(trace, "ab");
    Frames();
    EXPECT_EQ(trace, "abcd");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(LifecycleTest, HandlersMayChangeTheEventThatCallsThem) {
    auto event = std::make_unique<Event<>>();
    std::string trace;
    Subscription second;
    event->Subscribe({}, [&] {
        trace += "1";
        second.Cancel();
        event->Subscribe({}, [&] { trace += "late"; });
    });
    second = event->Subscribe({}, [&] { trace += "2"; });
    // Destroys the event while it is being raised, yet the fourth handler must still be called.
    // The cancelled second one is skipped, and the one added meanwhile is not part of this raise.
    event->Subscribe({}, [&] { event.reset(); });
    event->Subscribe({}, [&] { trace += "4"; });
    event->Raise();
    EXPECT_EQ(trace, "14");
}

TEST_F(LifecycleTest, ACopyRefersToItsOwnPartsAndSharesOutsideOnes) {
    LoadObjects(R"([{"name": "Outside", "Witness": {}},
                    {"name": "Row", "active": false, "Witness": {"other": "Cell"},
                     "children": [{"name": "Cell", "Witness": {"other": "/Outside"}}]}])");
    TakeJournal();
    const Witness& copy = Instantiate(WitnessAt("Row"));
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // Cell lies inside the copied tree, so the copy refers to its own Cell; Outside lies beyond it
    // and stays the same object.
    EXPECT_EQ(copy.other->GetTransform().Parent(), &copy.GetTransform());
    EXPECT_EQ(copy.other->other.Get(), &WitnessAt("Outside"));
}

} // namespace
} // namespace kelp
