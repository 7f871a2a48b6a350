/*
 * Lets the player pick up to three cells of the bag grid, previews the merged piece and carries
 * out the merge. Each pick or cancel changes selectedItems and then runs RefreshMergeInfo, which
 * redraws the panels, the slots and the marks on the grid from that list. The first pick leads: it
 * sorts the grid, gives the preview its data and is the piece that survives. ClickMerge changes
 * the bag itself but leaves paying the refund to EquipResultDialog.
 */
#include "fight/equipment/screens/EquipMergeDialog.h"

#include "core/analytics/StaticModule.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Animator.h"
#include "fight/equipment/EquipCost.h"
#include "fight/equipment/EquipDataConfig.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/equipment/screens/EquipResultDialog.h"
#include "meta/tasks/TaskSystem.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {
namespace {

constexpr std::size_t PiecesInAMerge = 3;

EquipPtr PreviewMerged(const Equip& first) {
    // The quality is raised on a copy, so that a mere preview leaves the player's own piece
    // unchanged.
    EquipPtr merged = first.Copy();
    merged->quality = first.NextQuality();
    return merged;
}

} // namespace

KELP_COMPONENT(EquipMergeDialog);

void EquipMergeDialog::Show() {
    // Picks point at cells of the grid, and OnDisable frees those, so the old picks go before the
    // grid is filled again.
    selectedItems.clear();
    RefreshBag();
    for (const Ref<EquipInBagItem>& slot : mergeFromItems)
        slot->onClickCancelMergeAction = IfAlive(this, [this](EquipInBagItem& tapped) { HandleCancelEquip(tapped); });
    RefreshMergeInfo();
    Activate();
    bagScroll->ScrollToTop();
    StaticModule::EquipMergeShow();
}

void EquipMergeDialog::OnEnable() {
    WhileActive(btnClose->OnClick, [this] { ClickClose(); });
    WhileActive(btnMerge->OnClick, [this] { ClickMerge(); });
}

void EquipMergeDialog::RefreshBag() {
    equipInBagItems.Fill(*equipBagContent, EquipInBagStatus::InMergeUI);
    for (const Ref<EquipInBagItem>& cell : equipInBagItems)
        cell->onClickMergeAction = IfAlive(this, [this](EquipInBagItem& tapped) { HandleClickEquip(tapped); });
}

void EquipMergeDialog::HandleClickEquip(EquipInBagItem& cell) {
    const bool isPicked = std::find(selectedItems.begin(), selectedItems.end(), &cell) != selectedItems.end();
    // A tap is ignored on a cell already picked, once three are picked, or on a piece of Quality6,
    // which cannot be merged further.
    if (isPicked || selectedItems.size() == PiecesInAMerge || cell.MyEquip->quality == EquipQuality::Quality6) return;
    selectedItems.emplace_back(cell);
    if (selectedItems.size() == 1) HandleMergeSort(cell);
    RefreshMergeInfo();
}

void EquipMergeDialog::HandleMergeSort(EquipInBagItem& first) {
    // The first pick takes place 0 and its matches follow from 1 in their present order. With four
    // matches, places 0 to 4 are taken and the rest of the grid slides down behind them.
    int place = 0;
    first.GetTransform().SetSiblingIndex(place++);
    for (const Ref<EquipInBagItem>& cell : equipInBagItems)
        if (cell != &first && cell->Matches(first)) cell->GetTransform().SetSiblingIndex(place++);
    bagScroll->ScrollToTop();
}

void EquipMergeDialog::HandleCancelEquip(const EquipInBagItem& slot) {
    // The tapped slot is not the grid cell itself, so the pick is found by the piece that both
    // show.
    std::erase_if(selectedItems, [&](const Ref<EquipInBagItem>& cell) { return cell->MyEquip == slot.MyEquip; });
    // With no pick left, refilling the grid undoes the order that HandleMergeSort gave it. While
    // picks remain, the order stays.
    if (selectedItems.empty()) RefreshBag();
    RefreshMergeInfo();
}

void EquipMergeDialog::RefreshMergeInfo() {
    noticePanel->SetActive(selectedItems.empty());
    mergeInfoPanel->SetActive(!selectedItems.empty());
    btnMerge->Object().SetActive(selectedItems.size() == PiecesInAMerge);
    // Has to run before RefreshGains, which reads the merged piece out of mergeToItem.
    RefreshMergeFromAndToItems();
    if (!selectedItems.empty()) RefreshGains(*selectedItems.front()->MyEquip, *mergeToItem->MyEquip);
    for (const Ref<EquipInBagItem>& cell : equipInBagItems) cell->RefreshInMergeBag(selectedItems);
}

void EquipMergeDialog::RefreshGains(const Equip& before, const Equip& after) {
    textLevelBegin->SetText(ToText(before.GetLevelMax()));
    textLevelEnd->SetText(ToText(after.GetLevelMax()));
    textAddName->SetText(LocalizationManager::GetTextByTag(before.AddsLife() ? "hp_title" : "attack_title"));
    textAddBegin->SetText(ToText(before.GetBasicAddition()));
    textAddEnd->SetText(ToText(after.GetBasicAddition()));
    textSkillDes->SetText(after.Row().DescribeSkill(static_cast<int>(after.quality)));
}

void EquipMergeDialog::RefreshMergeFromAndToItems() {
    mergeToItem->Object().SetActive(false);
    for (const Ref<EquipInBagItem>& slot : mergeFromItems) slot->Object().SetActive(false);
    // With no pick, the slots and the result stay hidden, and there is no first piece to read.
    if (selectedItems.empty()) return;

    const EquipPtr& first = selectedItems.front()->MyEquip;
    // Slots beyond the picks show the first piece under a mask, as a hint of what is needed. With
    // two picks, slots 0 and 1 show them and slot 2 shows the masked hint.
    for (std::size_t i = 0; i < mergeFromItems.size(); ++i) {
        if (i < selectedItems.size())
            mergeFromItems[i]->Show(selectedItems[i]->MyEquip, EquipInBagStatus::InMergeSelectedUI);
        else
            mergeFromItems[i]->Show(first, EquipInBagStatus::OnlyShowWithMask);
    }
    mergeToItem->Show(PreviewMerged(*first), EquipInBagStatus::OnlyShow);
}

void EquipMergeDialog::ClickMerge() {
    if (selectedItems.size() != PiecesInAMerge) return;
    // Emptying the list here makes the later RefreshMergeInfo draw the state without picks, and a
    // second click then fails the size check above.
    const std::vector<Ref<EquipInBagItem>> picks = std::exchange(selectedItems, {});
    const EquipPtr kept = picks[0]->MyEquip;
    // Only the two pieces that are used up are refunded; the kept one is raised in quality with
    // its level untouched.
    const EquipCost refund = EquipCost::RefundFor({picks[1]->MyEquip, picks[2]->MyEquip});

    kept->quality = kept->NextQuality(); // saved by the removals
    picks[0]->Refresh(kept);
    RemoveEquipAfterMerge(*picks[1]);
    RemoveEquipAfterMerge(*picks[2]);
    RefreshMergeInfo();

    GetDialog<EquipResultDialog>().Show(EquipResultType::Merge, kept, refund.money, refund.zhuangBeiMoney);
    StaticModule::EquipMerge(kept->id);
    GetSystem<TaskSystem>().AddEquipMergeCount();
    GetSystem<TaskSystem>().AddEquipByQuality(kept->quality);
}

void EquipMergeDialog::RemoveEquipAfterMerge(EquipInBagItem& cell) {
    // The piece is taken out of the bag while the cell still names it; only then is the cell given
    // back.
    GetSystem<EquipSystem>().RemoveEquipFromBag(cell.MyEquip);
    equipInBagItems.Free(cell);
}

} // namespace kelp
