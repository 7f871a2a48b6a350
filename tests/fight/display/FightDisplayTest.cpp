/*
 * Starts a fight, changes its state directly and checks what the display over it shows. Do runs
 * short scripts that tap, wait and expect by the names of screen elements; fill amounts and the
 * arrow's direction are read from the components instead. Many of the values shown need time to
 * follow, so waits stand between a change and its check. The last test follows a camera in a bare
 * engine, without a fight.
 */
#include "engine/canvas/Image.h"
#include "fight/display/BossInfoUI.h"
#include "fight/display/Followers.h"
#include "fight/display/InGameWarninglUI.h"
#include "fight/display/ShootMainUI.h"
#include "shooter/abilities/AbilityData.h"
#include "shooter/effects/GamePool.h"
#include "shooter/enemies/Enemy.h"
#include "shooter/guns/AutoDir.h"
#include "shooter/levels/SpawnerData.h"
#include "shooter/mecha/Player.h"
#include "shooter/pickups/Pickable.h"
#include "shooter/values/STGUtils.h"
#include "support/FightScreenTest.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {
namespace {

class FightDisplayTest : public FightScreenTest {
protected:
    static ShootMainUI& Display() { return ShootMainUI::Instance(); }
    // The name may hold a slash: "Mecha/Life" reads the Fill below Safe/Top/Mecha/Life.
    static float FillOf(const std::string& bar) {
        return Display().GetTransform().Find("Safe/Top/" + bar + "/Fill")->Object().Get<Image>().FillAmount();
    }
    static BoxItem& DropBox(Vec3 position) {
        SceneObject& box = *GamePool::Instance().Create("BoxItem1");
        box.GetTransform().SetParent(&Stage().GetTransform());
        box.GetTransform().SetPosition(position);
        // Switched on after it has its parent and place, so that it is active only where the test
        // wants it.
        box.SetActive(true);
        // The order of these calls decides which box counts as the first.
        Display().AddTargetBox(box.Get<BoxItem>());
        return box.Get<BoxItem>();
    }
    Vec3 SettledArrow() {
        // Gives the arrow a second to turn before its direction is read.
        driver.Play(1);
        return Display().Object().FindInChildren<AutoDir>()->GetDir();
    }
};

TEST_F(FightDisplayTest, TheClockShowsTheStagesSecondsAndStopsForAPause) {
    Fight(1);
    Stage().currentSpawnerData->totalTime = 190;
    // Set one second short, so that the running clock itself brings the 95 seconds to the display:
    // 01:35, and half of the total of 190.
    Stage().playedTime.SetValue(94);
    ASSERT_TRUE(driver.PlayUntil([] { return Stage().playedTime.Value() == 95; }, 2));
    // The three seconds pass while the pause dialog is open, and the text must not move on.
    Do("expect text Hud/Progress == \"01:35\"\ntap Hud/Pause\nwait 3\nexpect text Hud/Progress == \"01:35\"");
    EXPECT_FLOAT_EQ(FillOf("Progress"), 0.5f);
    Do("tap SettingGameDialog/Close\nwait 0.3");
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(FightDisplayTest, TheBarsFollowTheMechaAndTheBoss) {
    Fight(3);
    Player& mecha = *Stage().currentPlayer;
    mecha.liveConfig.Cost(mecha.liveConfig.currentFull / 2);
    EXPECT_NEAR(FillOf("Mecha/Life"), 0.5f, 0.01f);
    mecha.expConfig.AddExp(1);
    EXPECT_GT(FillOf("Mecha/Experience"), 0);
    mecha.bulletCapacityConfig.current.SetValue(0);
    Do("expect visible Hud/Reloading");

    Enemy& boss = Stage().CreateEnemy(121);
    BossInfoUI::Instance().Show(true);
    boss.liveConfig.Cost(boss.liveConfig.currentFull / 4);
    // The boss bar takes the place of the stage's progress.
    Do("wait 0.1\nexpect hidden Hud/Progress");
    EXPECT_NEAR(FillOf("Boss/BossLife"), 0.75f, 0.01f);
}

TEST_F(FightDisplayTest, AbilitiesOfOneSlotShareAnIcon) {
    Fight(1);
    AbilityData ability;
    ability.displayInfo = {4, 0};
    Display().UpdateAbility(ability);
    Do("expect text Hud/Ability == \"Max\"");
    // The same first number, 4, means the same icon, whose text is replaced. A second number of 0
    // reads "Max"; others are shown as they are.
    ability.displayInfo = {4, 2};
    Display().UpdateAbility(ability);
    Do("expect count Hud/Ability == 1\nexpect text Hud/Ability == \"2\"");
}

TEST_F(FightDisplayTest, LevelWordsAreInThePlayersLanguage) {
    Fight(1);
    const struct {
        const char *language, *maxed, *mechaLevel;
    } cases[] = {{"en", "Max", "LV.1"}, {"zh", "满级", "2级"}};
    for (const auto& [language, maxed, mechaLevel] : cases) {
        LocalizationManager::Instance().SetLanguage(language);
        AbilityData ability;
        ability.displayInfo = {4, 0};
        Display().UpdateAbility(ability);
        STGUtils::ShowUpgradeDialogWithCheck();
        Do(
            Format("wait 0.5\nexpect text Hud/Ability == \"{0}\"\nexpect text MechaLevel == \"{1}\"\n"
                   "tap UpgradeDialog/Card[1]\nwait 0.5",
                   maxed, mechaLevel));
    }
}

TEST_F(FightDisplayTest, TheArrowPointsAtTheFirstBoxWhileItIsOutOfSight) {
    Fight(1);
    // Both boxes lie out of sight, one straight up and one straight left, so a single component of
    // the direction tells which one is meant.
    BoxItem& first = DropBox({0, 40, 0});
    BoxItem& second = DropBox({-40, 0, 0});
    EXPECT_GT(SettledArrow().y, 0.99f);
    // With the first box gone the arrow turns to the next one in line.
    Display().RemoveTargetBox(first);
    EXPECT_LT(SettledArrow().x, -0.99f);

    second.GetTransform().SetPosition({-5, 0, 0});
    Do("wait 0.5\nexpect hidden BoxFinder/Arrow");
    second.GetTransform().SetPosition({-40, 0, 0});
    Do("wait 0.5\nexpect visible BoxFinder/Arrow");
    // A box that is switched off no longer counts, even though it was not removed from the
    // display.
    second.Object().SetActive(false);
    Do("wait 0.5\nexpect hidden BoxFinder/Arrow");
}

TEST_F(FightDisplayTest, TheBannerEndsFiveSecondsAfterItsFirstShowing) {
    Fight(1);
    InGameWarninglUI::Instance().Show("wave_swarm");
    driver.Play(3);
    // Changes the banner but not its end: 3 + 1.9 = 4.9 seconds is still visible, 5.1 is not.
    InGameWarninglUI::Instance().Show("wave_boss");
    Do("wait 1.9\nexpect visible Warning/Band\nwait 0.2\nexpect hidden Warning/Band");
}

using FollowersTest = EngineTest;

TEST_F(FollowersTest, ACameraSettlesBehindItsTargetWithoutOvershooting) {
    CameraFollow& camera = Spawn(R"({"position": [0, 9, 0], "CameraFollow": {}})").Get<CameraFollow>();
    camera.SetTarget(&Spawn(R"({"position": [10, 0, 40]})").GetTransform());
    Frames(2);
    EXPECT_FALSE(camera.IsMovedToTarget());
    for (int frame = 0; frame < 180; ++frame) {
        Frames();
        // Checked in each frame, since a camera that swings past 10 and comes back would pass the
        // check at the end.
        ASSERT_LE(camera.GetTransform().Position().x, 10);
    }
    // The camera keeps its own height of 9 and stops 35 behind the target: 40 - 35 = 5.
    EXPECT_LT(Distance(camera.GetTransform().Position(), Vec3(10, 9, 5)), 0.001f);
    EXPECT_TRUE(camera.IsMovedToTarget());
}

} // namespace
} // namespace kelp
