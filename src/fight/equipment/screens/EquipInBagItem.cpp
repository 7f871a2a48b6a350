/*
 * Draws a piece as a cell and keeps a screen's list of such cells in step with the bag. A cell
 * only reports clicks to the actions its screen has set. EquipBagCells takes cells from the shared
 * pool, reuses them on each Fill and hands back the surplus.
 */
#include "fight/equipment/screens/EquipInBagItem.h"

#include "core/pools/PoolManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/equipment/screens/EquipItem.h"

namespace kelp {

KELP_COMPONENT(EquipInBagItem);

void EquipInBagItem::OnEnable() {
    WhileActive(btnEquip->OnClick, [this] { ClickEquip(); });
    WhileActive(btnMerge->OnClick, [this] { ClickMerge(); });
    WhileActive(btnMergeCancel->OnClick, [this] { ClickMergeCancel(); });
}

void EquipInBagItem::Refresh(EquipPtr equip) {
    MyEquip = std::move(equip);
    EquipItem::Paint(*MyEquip, *equipBGImg, *equipIcon, *textLevel);
}

void EquipInBagItem::RefreshStatus(EquipInBagStatus status) {
    textLevel->Object().SetActive(status != EquipInBagStatus::OnlyShowWithMask);
    // OnlyShow matches none of these, leaving the level text and no panel.
    equipPanel->SetActive(status == EquipInBagStatus::InEquipUI);
    mergePanel->SetActive(status == EquipInBagStatus::InMergeUI);
    mergeSelectedPanel->SetActive(status == EquipInBagStatus::InMergeSelectedUI);
    maskPanel->SetActive(status == EquipInBagStatus::OnlyShowWithMask);
}

void EquipInBagItem::Show(EquipPtr equip, EquipInBagStatus status) {
    Refresh(std::move(equip));
    RefreshStatus(status);
    Object().SetActive(true);
}

void EquipInBagItem::RefreshInMergeBag(const std::vector<Ref<EquipInBagItem>>& selectedItems) {
    const bool isPicked = std::find(selectedItems.begin(), selectedItems.end(), this) != selectedItems.end();
    // The first pick sets the rule for the rest: after a piece of id 3 in Quality2, another of id
    // 3 in Quality3 is locked. With no pick, every cell fits.
    const bool fits = selectedItems.empty() || Matches(*selectedItems.front());
    // A picked cell cannot be picked again, yet it is not shown as locked.
    btnMerge->SetInteractable(fits && !isPicked);
    selectedObj->SetActive(isPicked);
    lockedObj->SetActive(!fits);
}

bool EquipInBagItem::Matches(const EquipInBagItem& other) const {
    return MyEquip->id == other.MyEquip->id && MyEquip->quality == other.MyEquip->quality;
}

void EquipBagCells::Fill(Transform& content, EquipInBagStatus status) {
    const std::vector<EquipPtr>& pieces = GetSystem<EquipSystem>().GetSortEquipsInBag();
    // With 8 cells and 5 pieces, the last three go back; with 5 and 8, the loop below takes three
    // more.
    Shrink(pieces.size());
    while (cells.size() < pieces.size()) {
        SceneObject* cell = PoolManager::Instance().CreateObject(equipInBagName);
        if (!cell) throw DataError(Format("there is no pool {0}", equipInBagName));
        cell->GetTransform().SetParent(&content, Keep::Local);
        cells.emplace_back(cell->Get<EquipInBagItem>());
    }
    for (int i = 0; i < std::ssize(cells); ++i) {
        // Cells follow the sorted bag by index, so their place under the parent must be set to
        // match.
        cells[i]->GetTransform().SetSiblingIndex(i);
        cells[i]->Show(pieces[i], status);
    }
}

void EquipBagCells::Free(EquipInBagItem& cell) {
    // Forgets the cell before the pool can hand it to another screen.
    std::erase(cells, &cell);
    // The pool may already be gone, and then the cell is merely forgotten.
    if (PoolManager* pools = PoolManager::Existing()) pools->ReturnObject(equipInBagName, cell.Object());
}

void EquipBagCells::Shrink(std::size_t count) {
    // This must come first, because the loop dereferences the last entry.
    std::erase(cells, Ref<EquipInBagItem>()); // those that are going down with their screen
    while (cells.size() > count) Free(*cells.back());
}

} // namespace kelp
