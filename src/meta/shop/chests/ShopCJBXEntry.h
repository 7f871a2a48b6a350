#pragma once

#include "core/save/PersistenceData.h"
#include "core/time/WallInterval.h"
#include "engine/scene/Component.h"

namespace kelp {

class Button;
class Image;
class Text;
struct IAPItemData;

/// A chest for sale: for keys when the player has enough, else for diamonds, and now and then for an ad.
class ShopCJBXEntry : public Component {
public:
    KELP_FIELDS(id, btnAD, btnBuy, textPrice, textName, textDes, textCountDown, buyDiamondPanel, buyKeyPanel,
                textPriceKey, imgKey)

private:
    void OnEnable() override;
    void OnFrame() override;
    void Refresh();
    void RefreshAD();
    /// The wallet's keys that would pay for this chest; null when there are too few, or it takes none.
    PersistenceData<int>* PayableKeys() const;
    void ClickBuy();
    void ClickAD();
    static void OpenChest(const IAPItemData& row);

    int id = 0; // its catalogue row
    Ref<Button> btnBuy;
    Ref<Text> textPrice, textName, textDes;
    // A row may lack any of these.
    Ref<Button> btnAD;
    Ref<Text> textCountDown;
    Ref<SceneObject> buyDiamondPanel, buyKeyPanel;
    Ref<Text> textPriceKey;
    Ref<Image> imgKey;

    const IAPItemData* iAPItemData = nullptr;
    WallInterval countdownInterval{1};
};

/// The shop's chests, or a lock in their place until there is equipment.
class ShopChestPanel : public Component {
public:
    KELP_FIELDS(lockedObj, chestObj)

private:
    void OnEnable() override;

    Ref<SceneObject> lockedObj;
    Ref<SceneObject> chestObj;
};

} // namespace kelp
