/*
 * Registers the pictures of the title and of dialogs that belong to no single part of the game.
 * Several open straight over the home base, while the title, the offline prompt and the loading
 * screen first quit or restart the game that Stage brought up.
 */
#include "core/app/App.h"
#include "engine/scene/Scene.h"
#include "gallery/Gallery.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/loading/LoadingSceneDialog.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/rewards/GetRewardDialog.h"
#include "ui/screens/FloatingWindow.h"
#include "ui/screens/SettingDialog.h"
#include "ui/screens/WaitingDialog.h"
#include "ui/screens/WarningDialog.h"
#include "ui/screens/YesNoDialog.h"

namespace kelp {

KELP_GALLERY(Title, "returning") {
    // Stage has already played on to the home base, so the title takes a restart, and no start
    // command follows it.
    driver.Restart();
}

KELP_GALLERY(YesNoDialog, "returning") {
    // The network goes off between quit and start, so that the game comes up offline.
    script.Run("quit\ndevice network off\nstart");
}

KELP_GALLERY(LoadingSceneDialog, "returning") {
    // Waits for the spinner itself instead of a fixed time, so the picture does not depend on how
    // soon loading begins.
    script.Run("restart\nwait until visible LoadingSceneDialog/Spinner");
}

KELP_GALLERY(WarningDialog, "returning") {
    GetDialog<WarningDialog>().ShowAll(nullptr);
    driver.Play(0.42); // so that the picture is taken as a flash begins
}

KELP_GALLERY(WaitingDialog, "returning") {
    GetDialog<WaitingDialog>().Activate();
}

KELP_GALLERY(SettingDialog, "returning") {
    GetDialog<SettingDialog>().Show();
}

KELP_GALLERY(LocalizationDialog, "returning") {
    GetDialog<SettingDialog>().Show();
    script.Run("tap SettingDialog/Language");
}

KELP_GALLERY(GetRewardDialog, "returning") {
    GetDialog<GetRewardDialog>().Show({{GoodIDs::Money, 2500},
                                       {GoodIDs::Diamond, 80},
                                       {GoodIDs::DianChi, 10},
                                       {GoodIDs::GoldenKey, 1},
                                       {GoodIDs::ZhuangBeiMoney, 120}},
                                      nullptr);
}

KELP_GALLERY(Toast, "returning") {
    // The coins are added right before the toast, so that both fall within the same picture.
    App::Instance().CurrencyModel.Coin.Add(350);
    FloatingWindow::Instance().Show(LocalizationManager::GetTextByTag("please_wait"));
}

} // namespace kelp
