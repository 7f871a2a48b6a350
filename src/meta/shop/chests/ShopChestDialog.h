#pragma once

#include "engine/audio/Sound.h"
#include "fight/equipment/Equip.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

class EquipItem;
struct IAPItemData;

/// A chest that rattles and springs open.
class ShopChestAnim : public Component {
public:
    KELP_FIELDS(chestCloseObj, chestOpenObj, rattleSound, openSound)

    /// `callBack` runs at the end, unless the chest is hidden before then.
    void ShowAnim(Action callBack);

private:
    Routine Open();

    Ref<SceneObject> chestCloseObj;
    Ref<SceneObject> chestOpenObj;
    Sound rattleSound;
    Sound openSound;
    Action onFinishAnim;
};

/// Shows the pieces that came out of a chest, until it is hidden.
class ShopChestRewardPanel : public Component {
public:
    KELP_FIELDS(rewardRoot, rewardItem)

    void ShowReward(const std::vector<EquipPtr>& pieces);

private:
    void OnDisable() override;

    Ref<Transform> rewardRoot;
    Ref<EquipItem> rewardItem;
    std::vector<Ref<EquipItem>> allRewardItems;
};

/// Opens a chest that has been paid for.
class ShopChestDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, shopChestAnims, ShopChestRewardPanel)

    /// The pieces go into the bag now, to be saved with their price whatever becomes of the animation.
    void Show(const IAPItemData& itemData);

private:
    void OnEnable() override;
    void HandleAnimFinish(const std::vector<EquipPtr>& pieces);

    std::vector<Ref<ShopChestAnim>> shopChestAnims; // for chest 1, and for all others
    Ref<kelp::ShopChestRewardPanel> ShopChestRewardPanel;
};

} // namespace kelp
