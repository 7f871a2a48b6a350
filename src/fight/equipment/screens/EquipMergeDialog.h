#pragma once

#include "fight/equipment/screens/EquipInBagItem.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

class ScrollView;

/// Merges three bag pieces of one kind and quality into the first of them, which rises by one quality.
class EquipMergeDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, btnClose, btnMerge, bagScroll, equipBagContent, noticePanel, mergeInfoPanel,
                     textLevelBegin, textLevelEnd, textAddName, textAddBegin, textAddEnd, textSkillDes, mergeToItem,
                     mergeFromItems)

    void Show();

private:
    void OnEnable() override;
    void OnDisable() override { equipInBagItems.FreeAll(); }

    void ClickClose() { DeactivateDirectly(); }
    void ClickMerge();
    void HandleClickEquip(EquipInBagItem& cell);
    void HandleCancelEquip(const EquipInBagItem& slot);
    /// Brings the first pick, and what can join it, to the top of the grid.
    void HandleMergeSort(EquipInBagItem& first);
    void RemoveEquipAfterMerge(EquipInBagItem& cell);

    void RefreshBag();
    void RefreshMergeInfo();
    void RefreshGains(const Equip& before, const Equip& after);
    void RefreshMergeFromAndToItems();

    Ref<Button> btnClose, btnMerge;
    Ref<ScrollView> bagScroll;
    Ref<Transform> equipBagContent;
    Ref<SceneObject> noticePanel, mergeInfoPanel;
    Ref<Text> textLevelBegin, textLevelEnd, textAddName, textAddBegin, textAddEnd, textSkillDes;
    Ref<EquipInBagItem> mergeToItem;
    std::vector<Ref<EquipInBagItem>> mergeFromItems;

    EquipBagCells equipInBagItems;
    std::vector<Ref<EquipInBagItem>> selectedItems; // cells of the grid, in the order of picking
};

} // namespace kelp
