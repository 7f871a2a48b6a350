/*
 * Plays out the choice of an ability that a level-up offers during a fight: when it opens, what a
 * tap on a card takes, and how it can be redrawn for coins or an ad. A level-up is asked for
 * directly, and offers are answered one at a time. The fight stands in Pausing while one is open,
 * and the mecha's level rises when a card is taken. Playing at the end of a test therefore shows
 * that no offer is left open.
 */
#include "fight/levelup/UpgradeDialog.h"

#include "drive/Sight.h"
#include "engine/canvas/Button.h"
#include "fight/entry/GameFightSystem.h"
#include "fight/levelup/UpgradeItem.h"
#include "fight/results/GameReliveDialog.h"
#include "fight/results/GameWinDialog.h"
#include "shooter/abilities/AbilityDataConfig.h"
#include "shooter/mecha/Player.h"
#include "shooter/values/STGUtils.h"
#include "support/FightScreenTest.h"

namespace kelp {
namespace {

class UpgradeDialogTest : public FightScreenTest {
protected:
    static void LevelUp() { STGUtils::ShowUpgradeDialogWithCheck(); }
    static Ref<UpgradeItem> Card(int index) { return GetDialog<UpgradeDialog>().upgradeItems.at(index); }
    // The driver counts cards from 1 and Card() from 0, so this taps Card(0).
    void Choose() { Do("tap UpgradeDialog/Card[1]"); }
};

TEST_F(UpgradeDialogTest, LevelUpsAreOfferedOneAfterAnother) {
    Fight(1);
    LevelUp();
    LevelUp();
    EXPECT_EQ(State(), GameState::Pausing);
    Do("wait 0.5\nexpect text MechaLevel == \"LV.1\"\nexpect hidden UpgradeDialog/Redraw");
    Choose();
    Do("expect text MechaLevel == \"LV.2\"\nexpect count UpgradeDialog/Card == 3");

    const AbilityData& taken = *Card(0)->GetAbilityData();
    const int timesBefore = taken.upgradeTimes.Value();
    Choose();
    // Clicks another card directly, without the driver, while the dialog closes. It must take
    // nothing: two offers end at level 3, not 4.
    Card(1)->Object().Get<Button>().Click();
    driver.Play(0.4);
    EXPECT_EQ(taken.upgradeTimes.Value(), timesBefore + 1);
    EXPECT_EQ(Stage().currentPlayer->currentLevel.Value(), 3);
    EXPECT_EQ(State(), GameState::Playing);
}

// The choice opens under a finger that steers: one held from before, or one that comes down as the cards are dealt.
// Dragged over a card and lifted there, it picks nothing; the tap after it does.
TEST_F(UpgradeDialogTest, AFingerThatSteersAsTheChoiceOpensPicksNoCard) {
    Fight(1);
    const Vec2 screen = Device::Current().screenSize;
    for (const bool isHeldFromBefore : {true, false}) {
        SCOPED_TRACE(isHeldFromBefore ? "held from before" : "down as it opens");
        // Both rounds share one fight, so the level is read afresh: the second round starts one
        // higher.
        const int level = Stage().currentPlayer->currentLevel.Value();
        if (isHeldFromBefore) {
            driver.Press(screen * 0.5f);
            driver.MoveTo(screen * Vec2(0.6f, 0.5f), 0.2);
        }
        LevelUp();
        driver.Step(); // the cards are laid out
        const Vec2 card = Sight::MiddleOf(Card(0)->Object());
        if (isHeldFromBefore)
            driver.MoveTo(card);
        else
            driver.Press(card);
        driver.MoveTo(card + Vec2(screen.x * 0.1f, 0), 0.5); // the cards have long finished opening
        driver.Release();
        EXPECT_FALSE(std::ranges::any_of(GetDialog<UpgradeDialog>().upgradeItems, &UpgradeItem::HasChoosed));
        EXPECT_EQ(Stage().currentPlayer->currentLevel.Value(), level);

        Choose();
        EXPECT_EQ(Stage().currentPlayer->currentLevel.Value(), level + 1);
        driver.Play(0.5);
        EXPECT_EQ(State(), GameState::Playing);
    }
}

// The shipped game takes one card at once, so the test stands in for the switch that offers several.
TEST_F(UpgradeDialogTest, AWatchedAdAddsACardToTheChoice) {
    Fight(1);
    LevelUp();
    Card(0)->SetChoosed();
    for (const int index : {1, 2}) {
        // Unlock is made tappable by turning on the buttons under the card. A search without the
        // inactive ones would pass over those that need it.
        for (Button* button : Card(index)->Object().FindAllInChildren<Button>(Search::IncludeInactive))
            button->Object().SetActive(true);
        Do(Format("tap UpgradeDialog/Card[{0}]/Unlock", index + 1));
        ads->Finish(index == 2);
    }
    EXPECT_EQ(ads->shown.back(), "Rewarded UnlockMoreSkill");

    std::vector<int> timesBefore;
    for (const int index : {0, 1, 2}) timesBefore.push_back(Card(index)->GetAbilityData()->upgradeTimes.Value());
    // Card 0 was chosen outright and card 2 by a finished ad, while the ad for card 1 was broken
    // off, so the confirm raises cards 0 and 2 by one.
    GetDialog<UpgradeDialog>().OnConfirmClicked();
    for (const int index : {0, 1, 2})
        EXPECT_EQ(Card(index)->GetAbilityData()->upgradeTimes.Value() - timesBefore[index], index == 1 ? 0 : 1);
    driver.Play(0.4);
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(UpgradeDialogTest, OneThatArrivesWhileTheScreenHidesIsStillOffered) {
    Fight(1);
    LevelUp();
    Choose();
    // The second level-up has to land during the hide. At any other moment the rest would not
    // cover this case, so the test stops here.
    ASSERT_TRUE(GetDialog<UpgradeDialog>().IsHiding());
    LevelUp();
    driver.Play(0.5);
    Choose();
    EXPECT_EQ(Stage().currentPlayer->currentLevel.Value(), 3);
}

TEST_F(UpgradeDialogTest, ItWaitsForThePauseAndTheReliveOfferToEnd) {
    Fight(1);
    Do("tap Hud/Pause");
    LevelUp();
    driver.Play(1);
    EXPECT_FALSE(IsShown<UpgradeDialog>());
    Do("tap SettingGameDialog/Resume");
    Choose();
    driver.Play(0.4);

    // The relive offer holds the level-up back as the pause did; the choice opens once the ad has
    // brought the mecha back.
    GetDialog<GameReliveDialog>().Show();
    LevelUp();
    Do("tap GameReliveDialog/ByAd");
    ads->Finish(true);
    Choose();
    driver.Play(0.4);
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(UpgradeDialogTest, NoneIsOfferedAfterTheStageOrCarriedIntoTheNext) {
    Fight(1);
    GetDialog<GameWinDialog>().Show();
    LevelUp();
    driver.Play(1);
    EXPECT_FALSE(IsShown<UpgradeDialog>());
    EXPECT_EQ(State(), GameState::Success);

    Do("tap GameWinDialog/Continue\nwait until scene Game\nwait 1");
    GetSystem<GameFightSystem>().EnterFightScene(EnterFightType::DiDong);
    // A level-up left over from the won fight would open a choice here and turn the state to
    // Pausing.
    driver.Play(2);
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(UpgradeDialogTest, AnOfferWithNothingLeftClosesAndPlayGoesOn) {
    Fight(1);
    // With the whole group at its maximum there is no card to deal, and one step is enough for the
    // dialog to close and the fight to go on.
    for (AbilityData& ability : AbilityDataConfig::Instance().GetAbilityGroup().datas)
        ability.upgradeTimes.SetValue(ability.maxUpgradeTimes);
    LevelUp();
    driver.Step();
    EXPECT_FALSE(IsShown<UpgradeDialog>());
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(UpgradeDialogTest, EachOfferCanBeRedrawnOnce) {
    Fight(4);
    Wallet().Coin.SetValue(30);
    LevelUp();
    LevelUp();
    Ref<UpgradeItem> card = Card(0);
    // The redraw costs all 30 coins and is then gone for this offer. The second offer has its own,
    // and an ad that is broken off leaves both the cards and the button for another try.
    Do("tap RedrawByCoins\nexpect hidden UpgradeDialog/Redraw");
    EXPECT_EQ(Wallet().Coin.Value(), 0);
    EXPECT_NE(Card(0), card);

    Choose();
    card = Card(0);
    Do("tap RedrawByAd");
    ads->Finish(false);
    EXPECT_EQ(Card(0), card);
    Do("tap RedrawByAd");
    ads->Finish(true);
    EXPECT_NE(Card(0), card);
    EXPECT_EQ(ads->shown.back(), "Rewarded FreshSkills");
    Do("expect hidden UpgradeDialog/Redraw");
}

TEST_F(UpgradeDialogTest, TooFewCoinsRedrawNothing) {
    Fight(4);
    // One coin short of the price of 30.
    Wallet().Coin.SetValue(29);
    LevelUp();
    const Ref<UpgradeItem> card = Card(0);
    Do("tap RedrawByCoins");
    EXPECT_EQ(Wallet().Coin.Value(), 29);
    EXPECT_EQ(Card(0), card);
}

} // namespace
} // namespace kelp
