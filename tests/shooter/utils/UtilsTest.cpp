/*
 * Exercises the general helpers: weighted draws, merged awards, blinking, day records, random
 * names, scroll positions and file searches. Each test gets its own engine and save folder from
 * the fixture, so records begin empty and survive only the Restart made inside a test. Random
 * helpers are checked by counting many draws, the others by exact results.
 */
#include <fstream>

#include "core/goods/RewardData.h"
#include "core/helpers/Utils.h"
#include "engine/canvas/ScrollView.h"
#include "engine/render/SpriteView.h"
#include "shooter/utils/TweenExtend.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using UtilsTest = EngineTest;

TEST_F(UtilsTest, DrawsFollowTheirWeights) {
    constexpr int Draws = 10000;
    std::array<int, 4> drawn{};
    int hits = 0;
    for (int i = 0; i < Draws; ++i) {
        ++drawn.at(Utils::GetProbitIndex({2, 0, 3, 5}, -1));
        hits += Utils::HasHitted({1, 4});
        ASSERT_TRUE(Utils::HasHitted(4, 4));
        ASSERT_FALSE(Utils::HasHitted({0, 0}));
    }
    // A weight of 2 out of 10 is due 2000 of the 10000 draws. The tolerance of 200 is more than
    // four standard deviations for all three shares, so chance alone hardly ever fails the test.
    EXPECT_NEAR(drawn[0], 2000, 200);
    EXPECT_EQ(drawn[1], 0);
    EXPECT_NEAR(drawn[2], 3000, 200);
    EXPECT_NEAR(hits, 2500, 200);
    EXPECT_EQ(Utils::GetProbitIndex({0, 4}, 0), 1);
    // An empty list of weights also gives 0, so a caller cannot tell it from a draw of the first
    // entry.
    EXPECT_EQ(Utils::GetProbitIndex({}, -1), 0);
    EXPECT_EQ(Utils::ListRandom(std::vector<int*>()), nullptr);
}

TEST_F(UtilsTest, AwardsMergeWhereTheirGoodsFirstStood) {
    std::vector<RewardData> awards{{GoodIDs::Gem, 10}, {GoodIDs::Money, 5}, {GoodIDs::Gem, 3}};
    Utils::CombineAwards(awards);
    EXPECT_THAT(awards, ElementsAre(RewardData(GoodIDs::Gem, 13), RewardData(GoodIDs::Money, 5)));
}

TEST_F(UtilsTest, BlinkingEndsShownAndReportsOnce) {
    SpriteView& view = Spawn(R"({"SpriteView": {}})").Get<SpriteView>();
    int ends = 0, switches = 0;
    // The callback adds 1 only if the view is shown at that moment, so a total of 1 proves both
    // that it ran once and that it ended visible.
    TweenExtend::Blinking(view, 1, [&] { ends += view.IsEnabled(); });
    for (int frame = 0; frame < 90; ++frame) {
        const bool wasShown = view.IsEnabled();
        Frames();
        switches += view.IsEnabled() != wasShown;
    }
    // The count is even, which brings the view back to the state it started in.
    EXPECT_EQ(switches, 10);
    EXPECT_EQ(ends, 1);
}

TEST_F(UtilsTest, DayRecordsOutlastTheRun) {
    EXPECT_TRUE(Utils::IsNewDay("here", true));
    EXPECT_TRUE(Utils::IsFirstEnter("shop"));
    EXPECT_TRUE(Utils::IsFirstTimesLoginToday());
    // The answer stays true for the whole run that first asked and turns false only after the
    // restart.
    EXPECT_TRUE(Utils::IsFirstTimesLoginToday());
    Utils::RecordTimePoint("chest", 30);
    Restart();
    // This name was never passed before, yet the day is not new: the record is not kept for each
    // name.
    EXPECT_FALSE(Utils::IsNewDay("there", false));
    EXPECT_FALSE(Utils::IsFirstEnter("shop"));
    EXPECT_FALSE(Utils::IsFirstTimesLoginToday());
    Clock::Jump(TimeSpan::FromDays(1));
    EXPECT_TRUE(Utils::IsNewDay("there", false));
    int seconds = 0;
    EXPECT_FALSE(Utils::TryGetSeconds("absent", seconds));
    EXPECT_TRUE(Utils::TryGetSeconds("chest", seconds));
    // The point was set 30 seconds ahead, so a day later it lies 86370 seconds back.
    EXPECT_EQ(seconds, 86400 - 30);
}

TEST_F(UtilsTest, NamesNeverRepeat) {
    std::set<std::string> names;
    for (int i = 0; i < 400; ++i) ASSERT_TRUE(names.insert(Utils::GetNameRandomNoRepeat(true, false)).second);
}

TEST_F(UtilsTest, ScrollViewsJumpToPagesAndEdges) {
    ScrollView& view = Spawn(R"({"rect": {"size": [100, 100]},
        "ScrollView": {"content": "Content", "horizontal": true, "vertical": false}, "children": [
          {"name": "Content", "rect": {"size": [300, 100]}, "children": [
            {"name": "First", "rect": {"pos": [-100, 0], "size": 100}}, {"name": "Last", "rect": {"pos": [100, 0], "size": 100}}]}]})")
                           .Get<ScrollView>();
    // The content is 300 wide in a view of 100, so it can shift 100 either way from the middle.
    // Page 9 does not exist and stops at the last one, -100.
    Utils::JumpToPage(view, 9);
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().x, -100);
    Utils::SetScrollRectContentHorizontalPoint(view, 100, true);
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().x, 100);
}

TEST_F(UtilsTest, FileSearchesStayInsideThePlayersFolder) {
    const std::filesystem::path root = engine->Options().dataFolder;
    create_directories(root / "shots/old");
    for (const char* file : {"shots/a.png", "shots/b.txt", "shots/old/c.png"}) std::ofstream(root / file) << "";
    EXPECT_THAT(Utils::GetFilesName("shots", "*.png", false), ElementsAre("a.png"));
    // The leading slash still means the player's folder, not the root of the disk.
    EXPECT_THAT(Utils::GetFilesName("/shots", "*.png", true), ElementsAre("a.png", "c.png"));
    // This path leads to the parent of the save folder, where a recursive search would find the
    // files made above.
    EXPECT_THAT(Utils::GetFiles("shots/../..", "*", true), testing::IsEmpty());
}

} // namespace
} // namespace kelp
