/*
 * Registers the pictures of the fight and of the dialogs that open during or after it. Apart from
 * EnterFightDialog, which is shown over the home base, the bodies first go through ReachFight,
 * directly or by way of ShowWin, to swap the home base for a fresh fight. Clocks, awards and
 * damage figures are then written straight into the stage's singletons before the result screens
 * open, so no fight has to be played out.
 */
#include "core/app/App.h"
#include "fight/display/BossInfoUI.h"
#include "fight/display/InGameWarninglUI.h"
#include "fight/display/ShootMainUI.h"
#include "fight/entry/EnterFightDialog.h"
#include "fight/results/GameFailDialog.h"
#include "fight/results/GameReliveDialog.h"
#include "fight/results/GameWinDialog.h"
#include "gallery/Gallery.h"
#include "pilots/QuickFight.h"
#include "shooter/abilities/AbilityDataConfig.h"
#include "shooter/effects/GamePool.h"
#include "shooter/pickups/Pickable.h"
#include "shooter/stage/InGameStatistics.h"
#include "shooter/stage/STGMain.h"
#include "shooter/values/STGUtils.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

/// Two and a half minutes into the first level after the tutorial.
void ReachFight(Driver& driver) {
    // Stage has already started the game and reached the home base, so that run has to end before
    // another can start in a fight.
    driver.Quit();
    StartInFight(driver, 4);
    // The clock is set forward instead of playing 150 seconds; the second played after it lets the
    // stage run on from there.
    STGMain::Instance().playedTime.SetValue(150);
    driver.Play(1);
}

void ShowWin(Driver& driver) {
    ReachFight(driver);
    STGMain::Instance().AddAwards({{GoodIDs::Money, 1400}, {GoodIDs::Gem, 32}, {GoodIDs::ZhuangBeiMoney, 145}}, true);
    // Replaces the 150 seconds set by ReachFight, so the win comes at ten minutes.
    STGMain::Instance().playedTime.SetValue(600);
    GetDialog<GameWinDialog>().Show();
}

} // namespace

KELP_GALLERY(EnterFightDialog, "returning") {
    GetDialog<EnterFightDialog>().Show(EnterFightType::DiDong);
}

KELP_GALLERY(FightDisplay, "returning") {
    ReachFight(driver);
    ShootMainUI& display = ShootMainUI::Instance();
    for (const AbilityData& ability : AbilityDataConfig::Instance().GetAbilityGroup().datas)
        display.UpdateAbility(ability);
    // The box gets its parent and its place before it is switched on and handed to the display, so
    // it is not seen anywhere else first.
    SceneObject& box = *GamePool::Instance().Create("BoxItem1");
    box.GetTransform().SetParent(&STGMain::Instance().GetTransform());
    box.GetTransform().SetPosition({20, -8, 0});
    box.SetActive(true);
    display.AddTargetBox(box.Get<BoxItem>());
}

KELP_GALLERY(FightDisplay_Boss, "returning") {
    ReachFight(driver);
    // Cleared first, because a save that is past the tutorial may have it set.
    GameManager::Instance().hasFinishedExpTutor.SetValue(false);
    ShootMainUI::Instance().ShowExpPickUpTutor();
    BossInfoUI::Instance().Show(true);
    InGameWarninglUI::Instance().Show("wave_boss");
    driver.Play(0.7); // so that the picture is taken while the words are bright
}

KELP_GALLERY(SettingGameDialog, "returning") {
    ReachFight(driver);
    script.Run("tap Hud/Pause\nwait 0.5");
}

KELP_GALLERY(UpgradeDialog, "returning") {
    ReachFight(driver);
    STGUtils::ShowUpgradeDialogWithCheck();
}

KELP_GALLERY(WeaponTipsDialog, "returning") {
    ReachFight(driver);
    STGUtils::ShowUpgradeDialogWithCheck();
    script.Run("tap UpgradeDialog/Guide");
}

KELP_GALLERY(GameReliveDialog, "returning") {
    ReachFight(driver);
    GetDialog<GameReliveDialog>().Show();
    driver.Play(2);
}

KELP_GALLERY(GameWinDialog, "returning") {
    ShowWin(driver);
}

KELP_GALLERY(GameFailDialog, "returning") {
    ReachFight(driver);
    // Puts the clock back from 150 to 12 seconds, for an early defeat.
    STGMain::Instance().playedTime.SetValue(12);
    GetDialog<GameFailDialog>().Show();
}

KELP_GALLERY(InGameStaticsDialog, "returning") {
    ShowWin(driver);
    // The figures go in after ShowWin, whose ReachFight begins a new fight, and before the tap
    // that opens the statistics.
    InGameStatistics& statistics = InGameStatistics::Instance();
    statistics.mainWeaponDamage.SetValue(5200);
    statistics.traneitDamage.SetValue(7400);
    statistics.aircraftADamage.SetValue(2100);
    statistics.burningDamage.SetValue(900);
    script.Run("tap GameWinDialog/Statistics");
}

} // namespace kelp
