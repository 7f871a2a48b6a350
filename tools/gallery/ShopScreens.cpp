/*
 * Registers the pictures of the shop, its chests and its offers. The same dialogs are shown from
 * different saves, after purchases or scrolled to another part. Purchases are made by calling the
 * shop system directly, so no store sheet has to be answered.
 */
#include "core/app/App.h"
#include "core/purchases/IAPConfig.h"
#include "gallery/Gallery.h"
#include "meta/shop/ShopSystem.h"
#include "meta/shop/chests/ShopChestDialog.h"
#include "meta/shop/offers/FirstPayRewardDialog.h"
#include "meta/shop/offers/GiftPackDialog.h"
#include "meta/shop/offers/RemoveADDialog.h"
#include "meta/shop/screens/ShopDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

// Row ids of IAPConfig, not places in a list; GetConfigByID looks the chest up by them.
constexpr int SilverChestRow = 201;
constexpr int TenChestsRow = 203;

// Returns once the Ok button is visible, so the picture shows the opened chest and not a moment of
// its opening.
void OpenChest(Script& script, int row) {
    GetDialog<ShopChestDialog>().Show(*IAPConfig::Instance().GetConfigByID(row));
    script.Run("wait until visible ShopChestDialog/Ok");
}

} // namespace

KELP_GALLERY(ShopDialog, "mid") {
    GetDialog<ShopDialog>().Show();
}

KELP_GALLERY(ShopDialog_Locked, "returning") {
    GetDialog<ShopDialog>().Show();
}

KELP_GALLERY(ShopDialog_Returning, "mid") {
    // The one-time packs, the chest for an ad and the key all come after Show, so the picture
    // depends on the open dialog following such changes.
    ShopSystem& shop = GetSystem<ShopSystem>();
    GetDialog<ShopDialog>().Show();
    for (const IAPItemData* pack : IAPConfig::Instance().FindAllGiftPackOnceDatas()) shop.HandleBuyGiftPack(*pack);
    shop.HandleBuyByAD(SilverChestRow);
    App::Instance().CurrencyModel.GoldenKey.Add(1);
}

KELP_GALLERY(ShopDialog_Coins, "mid") {
    GetDialog<ShopDialog>().Show();
    // The half second gives the new dialog time to lay out its entries before one of them is
    // scrolled to.
    script.Run("wait 0.5\nscroll to CoinEntry[1]/Free");
}

KELP_GALLERY(ShopChestDialog, "mid") {
    OpenChest(script, SilverChestRow);
}

KELP_GALLERY(ShopChestDialog_Ten, "mid") {
    OpenChest(script, TenChestsRow);
}

KELP_GALLERY(GiftPackDialog, "mid") {
    GetDialog<GiftPackDialog>().Show();
}

KELP_GALLERY(FirstPayRewardDialog, "mid") {
    GetDialog<FirstPayRewardDialog>().Show();
    script.Run("tap Reward1");
}

KELP_GALLERY(RemoveADDialog, "mid") {
    GetDialog<RemoveADDialog>().Activate();
}

} // namespace kelp
