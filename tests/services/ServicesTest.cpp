#include <fstream>

#include "core/analytics/IStaticDelegate.h"
#include "core/app/RemoteControlSystem.h"
#include "engine/device/Reminders.h"
#include "services/SDKManager.h"
#include "services/reach/AttributionManager.h"
#include "services/suite/RemoteConfigManager.h"
#include "standins/EventJournal.h"
#include "standins/StandIns.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using testing::ElementsAre;

class ServicesTest : public EngineTest {
protected:
    // The directions are written before the restart so that they are in place when the services
    // start. The default "{}" replaces the directions of an earlier launch, so its failures do not
    // carry over.
    void Launch(const std::string& directions = "{}") {
        std::ofstream(folder.Path() / "save" / StandIns::FileName) << directions;
        Restart();
        LoadObjects(R"([{"name": "Bootstrap", "BasicCheck": {}}])");
        SDKManager::InitSDK();
        Frames(10);
    }

    /// "service call arguments" for each entry that `send` makes.
    static Lines JournalOf(const Action& send) {
        Lines lines;
        Subscription listener = EventJournal::Current().OnEntry.Subscribe({}, [&](const Json& entry) {
            lines.push_back(entry["service"].AsString() + " " + entry["call"].AsString() + " " +
                            entry["arguments"].Dump());
        });
        send();
        // The listener writes to a local list, so it must end before the method returns. No frame
        // runs in between, so only entries made during the call itself are caught.
        listener.Cancel();
        return lines;
    }
};

TEST_F(ServicesTest, EachSinkTranslatesForItsService) {
    using D = IStaticDelegate;
    // Each list is compared whole and in order, so a service left out must stay silent: a level-up
    // reaches three of them, a currency sink one, and setting the account none.
    const std::pair<Action, Lines> cases[] = {
        {[] { D::LogEvent("E"); },
         {R"(suite event ["E",null])", R"(game events design ["E",null])", R"(social event ["E",null])",
          R"(attribution event ["E",{}])", R"(live ops custom ["E",null])"}},
        {[] { D::LogEvent("E", "p", 5); },
         {R"(suite event ["E",{"p":5}])", R"(game events design ["E",null])", R"(social event ["E",{"p":5}])",
          R"(attribution event ["E",{"p":"5"}])", R"(live ops custom ["E",5])"}},
        {[] { D::LogEvent("E", "p", "v"); },
         {R"(suite event ["E",{"p":"v"}])", R"(game events design ["E",{"p":"v"}])", R"(social event ["E",{"p":"v"}])",
          R"(attribution event ["E",{"p":"v"}])", R"(live ops custom ["E","v"])"}},
        {[] {
             // Mixed values show the differences: 0.5 stays a number only for the suite, the
             // social service keeps just the integer as a number, and live ops gets one text with
             // no separators.
             D::LogEvent("E", {{"a", std::int64_t{1}}, {"b", 0.5}, {"c", "x"}});
         },
         {R"(suite event ["E",{"a":1,"b":0.5,"c":"x"}])", R"(game events design ["E",{"a":"1","b":"0.5","c":"x"}])",
          R"(social event ["E",{"a":1,"b":"0.5","c":"x"}])", R"(attribution event ["E",{"a":"1","b":"0.5","c":"x"}])",
          R"(live ops custom ["E","a=1b=0.5c=x"])"}},
        {[] { D::FailedStage("7", "37"); },
         {R"(suite event ["Stage_Failed",{"stageId":"7","cause":"37"}])", R"(game events progression ["Fail","7",37])",
          R"(social event ["Stage_Failed",{"stageId":"7","cause":"37"}])",
          R"(attribution event ["FailedStage",{"cause":"37","stageId":"7"}])",
          R"(live ops progression ["Fail","Normal","7"])"}},
        {[] { D::LevelUp(4); },
         {R"(suite event ["level_up",{"level":4}])", R"(social event ["Level_Up",{"level":4}])",
          R"(attribution event ["LevelUp",{"level":"4"}])"}},
        {[] { D::SinkCurrency("Coin", 3, "Game", "Build"); },
         {R"(game events resource ["Sink","Coin",3.0,"Game","Build"])"}},
        {[] { D::SetAccount("5"); }, {}},
    };
    Launch();
    for (const auto& [send, expected] : cases) EXPECT_EQ(JournalOf(send), expected);

    // Of the three services that a level-up normally reaches, the two that failed to start must
    // receive nothing.
    Launch(R"({"fail": ["suite", "social"]})");
    EXPECT_THAT(JournalOf([] { D::LevelUp(4); }), ElementsAre(testing::StartsWith("attribution")));
}

TEST_F(ServicesTest, TheJournalStaysWithinItsSizeAndKeepsWholeLines) {
    // The entries hold 3,000,000 filler characters in all, and a frame runs after each one.
    for (int i = 0; i < 300; ++i) {
        EventJournal::Current().Add("test", "event", {i, std::string(10'000, 'x')});
        Frames();
    }
    const std::filesystem::path file = folder.Path() / "save" / EventJournal::FileName;
    EXPECT_LE(std::filesystem::file_size(file), EventJournal::MaxBytes);
    std::ifstream stream(file);
    Json last;
    // Every line left in the file is parsed, and the last must be the newest entry, number 299, so
    // it is older ones that make room.
    for (std::string line; std::getline(stream, line);) last = Json::Parse(line);
    EXPECT_EQ(last["arguments"].Items().at(0).AsInteger(), 299);
}

TEST_F(ServicesTest, FetchedSwitchesHoldUntilTheNextSuccessfulFetch) {
    const auto switches = [] {
        const RemoteControlSystem& saved = GetSystem<RemoteControlSystem>();
        return std::tuple(saved.CanReliveForFighting.Value(), saved.AutoADType.Value(),
                          saved.AutoADType1TimeOffset.Value());
    };
    // The offset "soon" is not a number, so 120 stays in place while the two valid switches are
    // taken over.
    Launch(
        R"({"remoteConfig": {"can_relive_for_fighting": false, "auto_ad_type": 2, "auto_ad_type1_time_offset": "soon"}})");
    EXPECT_EQ(switches(), std::tuple(false, 2, 120));
    // The failed fetch must still count as initialised, and it leaves the values saved by the
    // previous launch.
    Launch(R"({"remoteConfig": {}, "fail": ["fetch"]})");
    EXPECT_TRUE(RemoteConfigManager::IsInit());
    EXPECT_EQ(switches(), std::tuple(false, 2, 120));
    // A successful fetch that names no switches brings back true and 1 instead of keeping the
    // saved false and 2.
    Launch(R"({"remoteConfig": {}})");
    EXPECT_EQ(switches(), std::tuple(true, 1, 120));
}

TEST_F(ServicesTest, ConversionDataTellsKnownInstallsAndInvitesApart) {
    // The expected text is the known flag and the referrer, and an empty one means that the
    // callback is not called. An organic install drops its referrer "7"; only the invite passes it
    // on.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"install_status": "Organic", "referrerUID": "7"})", "True []"},
        {R"({"install_status": "Paid", "media_source": "GoogleAds"})", "True []"},
        {R"({"install_status": "Paid", "media_source": "user_invite", "referrerUID": "7"})", "False [7]"},
        {R"({"media_source": "other"})", ""},
        {"garbage", ""},
    };
    Launch();
    AttributionManager& attribution = AttributionManager::Instance();
    const Lines& log = RecordLog();
    // The same invite arrives twice, but the referrer may be posted only once.
    for (int i = 0; i < 2; ++i) attribution.onConversionDataSuccess(cases[2].first);
    EXPECT_FALSE(SDKManager::IsOrganicInstall());
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("try to post:/user/refer/set")).Times(1));

    for (const auto& [data, expected] : cases) {
        std::string heard;
        attribution.SetCallBack(
            [&](bool known, const std::string& referrer) { heard = Format("{0} [{1}]", known, referrer); }, nullptr);
        attribution.onConversionDataSuccess(data);
        EXPECT_EQ(heard, expected) << data;
    }
}

TEST_F(ServicesTest, AReminderShowsOnlyAfterAMinuteAwayAndItsClickCountsOnce) {
    Launch();
    Lines& analytics = RecordAnalytics();
    // The steps follow a real absence: pause, let time pass, act while away, resume. The analytics
    // of that absence are returned and cleared, so the next one starts with an empty list.
    const auto stayAway = [&](double seconds, const Action& meanwhile) {
        engine->SetPaused(true);
        Clock::Jump(TimeSpan::FromSeconds(seconds));
        Invoke(meanwhile);
        engine->SetPaused(false);
        return std::exchange(analytics, {});
    };
    const auto justCancelled = ElementsAre("LocalNofification_Scheduled", "LocalNofification_Cancel");
    // After 59 seconds reminder 1 has not been shown, so clicking it adds no event, and the return
    // cancels it. The next absence uses reminder 2, which is past the minute at 61 seconds.
    EXPECT_THAT(stayAway(59, [] { Reminders::Current().Click(1); }), justCancelled);
    EXPECT_EQ(Reminders::Current().StatusOf(1), Reminders::Status::Unknown);
    EXPECT_THAT(stayAway(61, [] { Reminders::Current().Click(2); }), testing::Contains("LocalNofification_InvokeApp"));
    // A short absence without a click must give only the usual two events, which shows that the
    // earlier click is not counted again.
    EXPECT_THAT(stayAway(1, nullptr), justCancelled);
}

} // namespace

} // namespace kelp
