/*
 * Shows the equipped slots, the attack and life totals and the bag, and moves pieces between slots
 * and bag. A tap on either side opens EquipDetailDialog with a callback, and the move happens only
 * when that callback runs. The callback changes EquipSystem, whose events then bring the bag and
 * the slots up to date. The page keeps no equipment state of its own beyond the cells it shows.
 */
#include "fight/equipment/screens/EquipPanel.h"

#include "core/analytics/StaticModule.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/equipment/screens/EquipDetailDialog.h"
#include "fight/equipment/screens/EquipItem.h"
#include "fight/equipment/screens/EquipMergeDialog.h"
#include "fight/talents/TalentSystem.h"
#include "meta/shop/screens/ShopDialog.h"
#include "shooter/stage/GameManager.h"
#include "shooter/values/EntityData.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

/// The points that the next fight's mecha starts with; percentages are not part of it.
int TotalOf(SingleType type) {
    // With no mecha chosen, its share counts as 0. A basic value of 100, talents adding 20 and
    // equipment adding 35 give 155.
    const MechaData* mecha = GameManager::GetChoosedMechaData();
    return (mecha ? mecha->GetData(type).basic : 0) + GetSystem<TalentSystem>().GetTotalIntensify(type).add +
           GetSystem<EquipSystem>().GetBasicLevelAddition(type);
}

} // namespace

KELP_COMPONENT(EquipPanel);

void EquipPanel::OnEnable() {
    WhileActive(btnGetMoreEquip->OnClick, [] { GetDialog<ShopDialog>().Show(); });
    WhileActive(btnMerge->OnClick, [] { GetDialog<EquipMergeDialog>().Show(); });
    // The page is drawn once in full on opening, as the events below only report changes that come
    // after it.
    RefreshBag();
    RefreshUI();
    EquipSystem& equips = GetSystem<EquipSystem>();
    WhileActive(equips.onEquipInBagChanged, [this] { RefreshBag(); });
    WhileActive(equips.onEquipLoadedChanged, [this] { RefreshAllEquippedItems(); });
    StaticModule::EquipShow();
}

void EquipPanel::RefreshUI() {
    // The lock is read only when the page is enabled, so an unlock shows at the next opening.
    const bool isOpen = GetSystem<EquipSystem>().CanShow();
    equipContentObj->SetActive(isOpen);
    lockedObj->SetActive(!isOpen);
    RefreshAllEquippedItems();
}

void EquipPanel::RefreshBag() {
    equipInBagItems.Fill(*equipBagContent, EquipInBagStatus::InEquipUI);
    // Filling may change which cells are in use, so the handler is set on all of them after each
    // fill.
    for (const Ref<EquipInBagItem>& cell : equipInBagItems)
        cell->onClickInEquipUIAction = IfAlive(this, [this](EquipInBagItem& tapped) { OfferToLoad(tapped.MyEquip); });
    emptyBagObj->SetActive(equipInBagItems.IsEmpty());
}

void EquipPanel::RefreshAllEquippedItems() {
    for (const Ref<EquippedItem>& slot : allEquippedItems) {
        // A slot without a loaded piece gets what GetLoadedEquip returns for its type, and a null
        // there empties it.
        slot->Refresh(GetSystem<EquipSystem>().GetLoadedEquip(slot->GetEquipType()));
        slot->onClickAction = IfAlive(this, [this](EquippedItem& tapped) { OfferToUnload(tapped.MyEquip); });
    }
    // The totals include equipment, so they are worked out again whenever the slots are.
    textAttackNum->SetText(ToText(TotalOf(SingleType::BulletHurt)));
    textHPNum->SetText(ToText(TotalOf(SingleType::Live)));
}

void EquipPanel::OfferToLoad(const EquipPtr& equip) {
    // True offers to put the piece on, false in OfferToUnload to take it off. IfAlive drops the
    // answer if the page is gone by then.
    GetDialog<EquipDetailDialog>().Show(equip, true, IfAlive(this, [this, equip] {
                                            GetSystem<EquipSystem>().AddLoadedEquip(equip);
                                            GetSystem<EquipSystem>().RemoveEquipFromBag(equip);
                                            RefreshAllEquippedItems();
                                        }));
}

void EquipPanel::OfferToUnload(const EquipPtr& equip) {
    // The callback captures its own copy of the pointer. The parameter refers to the slot's
    // MyEquip, which a refresh of the slots overwrites, possibly between the two calls below.
    GetDialog<EquipDetailDialog>().Show(equip, false, IfAlive(this, [this, equip] {
                                            GetSystem<EquipSystem>().RemoveLoadedEquip(equip);
                                            GetSystem<EquipSystem>().AddEquipToBag(equip);
                                            RefreshAllEquippedItems();
                                        }));
}

} // namespace kelp
