/*
 * Offers to bring the mecha back while a countdown runs. An ad or diamonds lead to Relive; the
 * drop button and the end of the countdown both lead to OnDropClicked. Either way oriGameState is
 * set before the dialog closes. While lockUpdate is set the countdown stands still.
 */
#include "fight/results/GameReliveDialog.h"

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Animator.h"
#include "fight/results/GameFailDialog.h"
#include "meta/shop/screens/ShopDialog.h"
#include "meta/tasks/TaskSystem.h"
#include "shooter/stage/Constant.h"
#include "shooter/stage/STGMain.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

KELP_COMPONENT(GameReliveDialog);

void GameReliveDialog::Show() {
    ActivateUnasked(); // as the mecha falls, under a finger that steers
    timeFollowed = Constant::ReliveWaitingTime;
    Refresh();
    lockUpdate = false;
}

void GameReliveDialog::OnEnable() {
    StageDialog::OnEnable();
    WhileActive(relifeAdsButton->OnClick, [this] { OnRelifeAdsClicked(); });
    WhileActive(relifeDiamondButton->OnClick, [this] { OnRelifeDiamondClicked(); });
    WhileActive(DropButton->OnClick, [this] { OnDropClicked(); });
}

void GameReliveDialog::OnFrame() {
    // Once answered it counts no further: a relive bought in the last moment must not end in the fail screen.
    if (lockUpdate || !IsOpen() || timeFollowed <= 0) return;
    timeFollowed -= Time::Delta();
    // Running out counts as a no. The test above then turns later frames away, so this happens
    // once for each countdown.
    if (timeFollowed <= 0) OnDropClicked();
    Refresh();
}

void GameReliveDialog::Refresh() {
    lastTimeImage->SetFillAmount(timeFollowed / Constant::ReliveWaitingTime);
    // The cast drops the fraction: 9.7 seconds show as 9, and the last second shows as 0.
    lastTimeText->SetText(std::to_string(static_cast<int>(timeFollowed)));
    reliveDiamondText->SetText(std::to_string(diamond));
}

void GameReliveDialog::Relive() {
    oriGameState = GameState::Playing;
    STGMain::Instance().ResurgenceGame();
    Deactivate();
}

void GameReliveDialog::OnRelifeAdsClicked() {
    // Set before the ad is asked for, so that the time cannot run out behind it.
    lockUpdate = true;
    WatchAd(RewardPos::PlayerRelife, [this](bool success) {
        // Without a reward the offer stays open, and the countdown goes on from the time that was
        // left.
        if (success) Relive();
        lockUpdate = false;
    });
}

void GameReliveDialog::OnRelifeDiamondClicked() {
    PersistenceData<int>& diamonds = App::Instance().CurrencyModel.Diamond;
    if (diamonds.Value() < diamond) {
        lockUpdate = true;
        // Diamonds bought in the shop do not relive by themselves: closing it only lets the
        // countdown go on, and the player has to press again. IfAlive covers a dialog that is gone
        // by then.
        return GetDialog<ShopDialog>().Show(IfAlive(this, [this] { lockUpdate = false; }));
    }
    diamonds.Add(-diamond);
    Relive();
    StaticModule::UseDiamond(diamond, UseCurrencyType::Relive);
    GetSystem<TaskSystem>().AddCostDiamondCount(diamond);
}

void GameReliveDialog::OnDropClicked() {
    oriGameState = GameState::BeReady;
    Deactivate();
    GetDialog<GameFailDialog>().Show();
}

} // namespace kelp
