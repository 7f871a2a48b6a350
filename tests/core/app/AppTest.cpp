/*
 * Checks how the app's long-lived objects start, survive and end: registered systems, plain and
 * component singletons, and the base objects. The later tests check what is kept across a restart,
 * namely the count of opens, the remote switches and the wallet. Small systems and components
 * defined here record their own calls, and a Ref that turns false shows that its object is gone.
 * Restart ends one session and begins the next, so singletons must be fetched again after it.
 */
#include "core/app/App.h"
#include "core/app/BasicCheck.h"
#include "core/app/RemoteControlSystem.h"
#include "core/events/MessageCenter.h"
#include "core/save/Storage.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using namespace testing;

using AppTest = EngineTest;

// Systems are looked up by type, so the number makes distinct types out of one template and also
// labels their lines in the trace.
template <int Number>
struct TracingSystem : KelpSystem {
    explicit TracingSystem(Lines& trace) : trace(trace) {}
    void Init() override { trace.push_back(Format("Init {0}", Number)); }
    void Destroy() override { trace.push_back(Format("Destroy {0}", Number)); }
    Lines& trace;
};

class SelfAware : public Singleton<SelfAware> {
public:
    bool sawItself;

private:
    friend Singleton;
    // Asks for the instance while it is still being constructed. The call must give back this very
    // object rather than start making another.
    SelfAware() : sawItself(&Instance() == this) {}
};

struct TestKeeper : ComponentSingleton<TestKeeper> {
    void HandleAwake() override { ++awakenings; }
    void HandleApplicationQuit() override { Invoke(onQuit); }
    int awakenings = 0;
    Action onQuit;
};
KELP_COMPONENT(TestKeeper);

struct TestEarlyCaller : Component {
    // Calls for the keeper from its own waking, and notes whether the keeper had been awakened by
    // the time Instance returned.
    void OnWake() override { awakeningsSeen = TestKeeper::Instance().awakenings; }
    int awakeningsSeen = 0;
};
KELP_COMPONENT(TestEarlyCaller);

TEST_F(AppTest, SystemsStartOnceAndEndInTheOrderOfRegistration) {
    const Lines& log = RecordLog();
    Lines trace;
    SystemGroup group;
    EXPECT_THROW(group.GetSystem<TracingSystem<1>>(), std::out_of_range);
    group.RegisterSystem(std::make_unique<TracingSystem<2>>(trace));
    group.RegisterSystem(std::make_unique<TracingSystem<1>>(trace));
    const Ref first = group.GetSystem<TracingSystem<2>>();
    // A second system of the same type is refused with a log line. The first stays registered and
    // alive, and the trace has no second Init 2.
    group.RegisterSystem(std::make_unique<TracingSystem<2>>(trace));
    EXPECT_TRUE(first);
    EXPECT_THAT(log, ElementsAre(StartsWith("System already registered: ")));
    group.UnregisterAll();
    // Systems are destroyed in the order they were registered, not in reverse.
    EXPECT_THAT(trace, ElementsAre("Init 2", "Init 1", "Destroy 2", "Destroy 1"));
}

TEST_F(AppTest, ASingletonAnswersWhileItIsMadeAndIsRemadeAfterDisposal) {
    const Ref first = SelfAware::Instance();
    EXPECT_TRUE(first->sawItself);
    first->Dispose();
    EXPECT_FALSE(first);
    const Ref second = SelfAware::Instance();
    Restart();
    // A restart disposes of singletons too, without a call to Dispose.
    EXPECT_FALSE(second);
}

TEST_F(AppTest, AComponentSingletonIsFoundBeforeItWakesAndEndsWithItsScene) {
    LoadObjects(R"([{"name": "Early", "TestEarlyCaller": {}}, {"name": "A", "TestKeeper": {}},
                    {"name": "B", "TestKeeper": {}}])");
    // Early stands first in the list and asks before A has had its own turn to wake, yet sees 1:
    // Instance found A and awakened it on the spot.
    EXPECT_EQ(At("Early").Get<TestEarlyCaller>().awakeningsSeen, 1);
    // Still 1, so A's own waking did not run HandleAwake again. B, the second keeper in the scene,
    // is not awakened as a singleton at all.
    EXPECT_EQ(At("A").Get<TestKeeper>().awakenings, 1);
    EXPECT_EQ(At("B").Get<TestKeeper>().awakenings, 0);

    LoadObjects("[]");
    EXPECT_FALSE(TestKeeper::IsInited());
    // With no keeper in the scene, Instance makes an object of its own to hold one.
    EXPECT_THAT(TestKeeper::Instance().Object().Name(), StartsWith("Temp Instance of "));
    EXPECT_EQ(TestKeeper::Instance().awakenings, 1);

    // Starts as true so that the test fails if onQuit never runs.
    bool wasInitedAtQuit = true;
    TestKeeper::Instance().onQuit = [&] {
        wasInitedAtQuit = TestKeeper::IsInited();
        // Once the application is quitting, a singleton can no longer be made on demand.
        EXPECT_THROW(MessageCenter::Instance(), std::logic_error);
    };
    Restart();
    EXPECT_FALSE(wasInitedAtQuit);
}

TEST_F(AppTest, TheBaseObjectsAreMadeOnceAndOutliveScenes) {
    const Lines& log = RecordLog();
    for (int launch = 0; launch < 2; ++launch) LoadObjects(R"([{"name": "Boot", "BasicCheck": {}}])");
    LoadObjects("[]");
    Frames();
    EXPECT_THAT(Scene::Current().FindAll<BasicComponent>(), SizeIs(1));
    // Both launches leave their BasicCheck behind, but only the first one makes a BasicComponent.
    EXPECT_THAT(Scene::Current().FindAll<BasicCheck>(), SizeIs(2));
    EXPECT_TRUE(MessageCenter::Instance().GetTransform().IsUnder(At("BasicComponent").GetTransform()));
    EXPECT_THAT(log, Contains(EndsWith("App instantiate. seed:0,version:1.0.0,day:0")).Times(1));
}

TEST_F(AppTest, OpensAreCountedOnTheFirstCalendarDayOnly) {
    const Lines& events = RecordAnalytics();
    App::Instance();
    Play(2.1);
    EXPECT_THAT(events, IsSupersetOf({"NewPlayerOpenApp count=1", "NewPlayer version=1.0.0"}));

    Clock::Jump(TimeSpan::FromDays(0.75));
    Restart();
    const AppModel& model = App::Instance().Model;
    Play(2.1);
    EXPECT_EQ(model.NewPlayerOpenAppCount.Value(), 1);
    // 0.75 of a day later is already calendar day 1, so the second open is not counted, though the
    // elapsed time is below one day.
    EXPECT_EQ(model.GetNewPlayerDay(), 1);
    EXPECT_NEAR(model.GetCurrentDay(), 0.75, 0.001);
}

TEST_F(AppTest, RemoteSwitchesKeepTheLastFetch) {
    GetSystem<RemoteControlSystem>().CanShowAutoAD.SetValue(false);
    Restart();
    // Only the first line was changed above. The others are compared as well, so a new default or
    // a new switch has to be entered here.
    EXPECT_EQ(GetSystem<RemoteControlSystem>().GetDebugString(),
              "CanShowAutoAD:False\nCanReliveForFighting:True\nAutoADType:1\nLevelDataBranch:1\n"
              "AutoADType1TimeOffset:120\nAutoADType2TimeOffset:180\n");
}

TEST_F(AppTest, ABalanceDamagedBelowZeroOpensAsZero) {
    // Fetches the wallet on each call, since the restart replaces the App and pointers taken
    // earlier would dangle.
    const auto balances = [] {
        AppCurrencyModel& wallet = App::Instance().CurrencyModel;
        return std::array{&wallet.Coin,           &wallet.Gem,       &wallet.Diamond,
                          &wallet.ZhuangBeiMoney, &wallet.SilverKey, &wallet.GoldenKey};
    };
    const std::array saved{-5, 7, INT_MIN, 0, -1, 3};
    for (std::size_t i = 0; i < saved.size(); ++i) balances()[i]->SetValue(saved[i]);
    Restart();
    std::vector<int> opened, stored;
    for (const PersistenceData<int>* balance : balances()) {
        opened.push_back(balance->Value());
        // Reads the storage itself, to show that the repair is written back and not just applied
        // in memory.
        stored.push_back(Storage::Instance().GetInt(balance->GetKey()));
    }
    EXPECT_THAT(opened, ElementsAre(0, 7, 0, 0, 0, 3));
    EXPECT_EQ(stored, opened);
}

// Digits are dropped, not rounded: 1099 gives 1.0K where rounding would give 1.1K. K is the
// largest unit, so a million reads 1000.0K.
TEST(AppCurrencyModelTest, ThousandsAreCutOff) {
    for (const auto& [value, text] : {std::pair{999, "999"}, {1099, "1.0K"}, {12999, "12.9K"}, {1000000, "1000.0K"}})
        EXPECT_EQ(AppCurrencyModel::GetFormatStr(value), text);
}

} // namespace
} // namespace kelp
