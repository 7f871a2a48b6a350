/*
 * Enters and ends fights through GameFightSystem and checks the level, the count of fights, the
 * result and the coins paid. Entering clears the last result, and the first win or defeat after
 * that settles the fight, so later calls change nothing. The scene changes take about a second,
 * which the tests let pass before they go on. The last test drives GameFight's states alone and
 * reads its log.
 */
#include "fight/entry/EnterFightDialog.h"
#include "fight/entry/GameFight.h"
#include "shooter/stage/InGameStatistics.h"
#include "support/FightScreenTest.h"

namespace kelp {
namespace {

using testing::Contains;
using testing::HasSubstr;

class FightEntryTest : public FightScreenTest {
protected:
    static GameFightSystem& Fights() { return GetSystem<GameFightSystem>(); }
};

TEST_F(FightEntryTest, FightsAreCountedInARowForEachLevel) {
    Fight(5);
    // A repeat of level 5 raises the count to 2, and a change to level 6 starts again at 1.
    for (const auto& [level, count] : {std::pair{5, 1}, {5, 2}, {6, 1}}) {
        App::Instance().Model.GetCurrentLevel().SetValue(level);
        Fights().EnterFightScene(EnterFightType::ChuanSongMen);
        EXPECT_EQ(Fights().CurrentLevelFightCount.Value(), count);
        EXPECT_EQ(Fights().CurrentLevelIDForFight.Value(), level);
        // Lets the scene change finish before the next fight is entered.
        driver.Play(1.2);
    }
}

TEST_F(FightEntryTest, ABurrowIsFoughtAtTheUnlockedLevel) {
    Fight(3);
    // The chosen level is 1, but a burrow raises it to the 3 that Fight unlocked.
    App::Instance().Model.GetCurrentLevel().SetValue(1);
    int closings = 0;
    GetDialog<EnterFightDialog>().Show(EnterFightType::DiDong, [&] { ++closings; });
    Do("tap EnterFightDialog/Fight\nwait 0.3");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Fights().EnterType, EnterFightType::DiDong);
    EXPECT_EQ(App::Instance().Model.GetCurrentLevel().Value(), 3);
}

TEST_F(FightEntryTest, AFightPaysOnceAndLeadsHomeAfterASecond) {
    Fight(1);
    InGameStatistics::Instance().playedTime.SetValue(37);
    const std::vector<RewardData> awards{{GoodIDs::Money, 40}};
    Fights().GameWin(awards, false);
    // The fight is already won, so neither this call nor the defeat after it pays or changes the
    // result.
    Fights().GameWin(awards, true);
    Fights().GameFail(awards, false);
    EXPECT_EQ(Wallet().Coin.Value(), 40);
    EXPECT_EQ(Fights().ResultType, FightResultType::Win);
    EXPECT_EQ(InGameStatistics::Instance().playedTime.Value(), 0);
    // The fight's scene is still there after 0.9 seconds and has given way after 1.1.
    Do("wait 0.9\nexpect scene Main\nwait 0.2\nexpect scene Game");

    Fights().EnterFightScene(EnterFightType::DiDong);
    EXPECT_EQ(Fights().ResultType, FightResultType::Null);
    driver.Play(1.2);
    Stage().playedTime.SetValue(37);
    InGameStatistics::Instance().playedTime.SetValue(37);
    // A reference to the running record, so lines written by the call below show up in it.
    const Lines& analytics = RecordAnalytics();
    Fights().GameFail(awards, false);
    EXPECT_THAT(analytics, Contains(HasSubstr("37")));
    // A defeat pays its awards as well: 40 + 40. Unlike a win, it leaves the played time standing.
    EXPECT_EQ(Wallet().Coin.Value(), 80);
    EXPECT_EQ(InGameStatistics::Instance().playedTime.Value(), 37);
}

using GameFightTest = EngineTest;

TEST_F(GameFightTest, StartsPlayingAndIsNotWonWhilePaused) {
    GameFight& fight = Spawn(R"({"GameFight": {}})").Get<GameFight>();
    fight.Init({});
    Frames();
    EXPECT_EQ(fight.StateModel().CurrentState(), GameFightState::Playing);
    // Recorded from here on, so the states passed on the way to Playing are not in the list.
    const Lines& log = RecordLog();
    fight.PauseGame();
    // Refused while paused: it leaves a line about the transition, and no other state begins.
    fight.GameWin();
    EXPECT_THAT(log, testing::ElementsAre(HasSubstr("GameFightPauseState begin"), HasSubstr("have transition")));
}

} // namespace
} // namespace kelp
