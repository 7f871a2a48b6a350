#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class GiftPackPanel;
class ShopChestPanel;
class ShopCoinPanel;
class ShopDiamondPanel;

/// The shop: a gift pack, the chests, diamond packs and coins, in one scrolling column.
class ShopDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, scrollViewObj, giftPackPanel, shopChestPanel, diamondPanel, coinPanel)

    /// `onClose` runs when the screen has finished hiding.
    void Show(Action onClose = {});

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> scrollViewObj;
    Ref<GiftPackPanel> giftPackPanel;
    Ref<ShopChestPanel> shopChestPanel;
    Ref<ShopDiamondPanel> diamondPanel;
    Ref<ShopCoinPanel> coinPanel;
    Action downAction;
};

} // namespace kelp
