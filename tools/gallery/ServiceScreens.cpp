/*
 * Registers the pictures of ads, the store sheet, ratings and feedback. Ads and the purchase are
 * asked for through the game's own modules, and the other screens are opened as dialogs or by
 * taps.
 */
#include "core/purchases/IAPConfig.h"
#include "core/purchases/IAPModule.h"
#include "gallery/Gallery.h"
#include "services/ads/ADLoadingDialog.h"
#include "services/ads/ADNoticeDialog.h"
#include "services/ads/ADSystem.h"
#include "services/rating/RatingDialogs.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

KELP_GALLERY(TestAd, "returning") {
    ADMudule::ShowRewardedAd("test");
}

KELP_GALLERY(TestBanner, "returning") {
    // The unlock is set before the banner is asked for, so that a save without it does not stand
    // in the way.
    GetSystem<ADSystem>().UnlockAutoAD.SetValue(true);
    ADMudule::ShowBanner();
}

KELP_GALLERY(StoreSheet, "returning") {
    // Takes the first diamond item of the config, so there has to be at least one.
    IAPModule::Purchase(*IAPConfig::Instance().FindAllByType(ShopItemType::Diamond).at(0), nullptr);
}

KELP_GALLERY(ADNoticeDialog, "returning") {
    GetDialog<ADNoticeDialog>().ShowForNotice();
}

KELP_GALLERY(ADNoticeDialog_Reward, "returning") {
    GetDialog<ADNoticeDialog>().ShowForReward();
}

KELP_GALLERY(ADLoadingDialog, "returning") {
    GetDialog<ADLoadingDialog>().Activate();
    // With the second that Stage adds, the dialog has been up for about three seconds in the
    // picture.
    driver.Play(2);
}

KELP_GALLERY(RatingStarDialog, "returning") {
    GetDialog<RatingStarDialog>().Activate();
    script.Run("tap RatingStarDialog/Star3");
}

KELP_GALLERY(RatingSimpleDialog, "returning") {
    GetDialog<RatingSimpleDialog>().Activate();
}

KELP_GALLERY(ContactUsDialog, "returning") {
    script.Run("tap Hud/Settings\ntap SettingDialog/Feedback");
}

} // namespace kelp
