#pragma once

#include "fight/equipment/screens/EquipInBagItem.h"

namespace kelp {

class EquippedItem;

/// The equipment page of the growth screen: the six slots, the mecha's attack and life, and the bag.
class EquipPanel : public Component {
public:
    KELP_FIELDS(lockedObj, equipContentObj, allEquippedItems, textAttackNum, textHPNum, btnGetMoreEquip, btnMerge,
                equipBagContent, emptyBagObj)

private:
    void OnEnable() override;
    void OnDisable() override { equipInBagItems.FreeAll(); }

    void RefreshUI();
    void RefreshBag();
    void RefreshAllEquippedItems();
    void OfferToLoad(const EquipPtr& equip);
    void OfferToUnload(const EquipPtr& equip);

    Ref<SceneObject> lockedObj, equipContentObj;
    std::vector<Ref<EquippedItem>> allEquippedItems;
    Ref<Text> textAttackNum, textHPNum;
    Ref<Button> btnGetMoreEquip, btnMerge;
    Ref<Transform> equipBagContent;
    Ref<SceneObject> emptyBagObj;
    EquipBagCells equipInBagItems;
};

} // namespace kelp
