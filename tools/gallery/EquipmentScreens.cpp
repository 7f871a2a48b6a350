/*
 * Registers the gallery's pictures of the equipment panel, an item's details, and the reset and
 * merge screens. By the time a body runs, GalleryEntry::Stage has played the named save up to the
 * home base and closed its dialogs, so a body only opens its screen and taps on from there. Bag
 * places and cell numbers are fixed here, so a change to the equipment save changes what these
 * pictures show.
 */
#include "fight/equipment/EquipSystem.h"
#include "fight/equipment/screens/EquipDetailDialog.h"
#include "fight/equipment/screens/EquipMergeDialog.h"
#include "fight/equipment/screens/EquipResetNoticeDialog.h"
#include "fight/talents/TalentTreeDialog.h"
#include "gallery/Gallery.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

// Places count from 0 in the bag's sorted order, so 0 is the item that sorts first.
EquipPtr InBag(int place) {
    return GetSystem<EquipSystem>().GetSortEquipsInBag().at(place);
}

// Leaves the merge dialog open with the three cells tapped, so that a body can stop there or go on
// to Merge.
void PickThreeFlamers(Script& script) {
    GetDialog<EquipMergeDialog>().Show();
    for (const int cell : {4, 2, 3}) script.Run(Format("tap EquipMergeDialog/EquipInBagItem[{0}]", cell));
}

} // namespace

KELP_GALLERY(EquipPanel, "equipment") {
    GetDialog<TalentTreeDialog>().Show(nullptr, TalentPageType::Equip);
}

// The panel pictures share one call and differ only in the save they start from.
KELP_GALLERY(EquipPanel_Empty, "mid") {
    GetDialog<TalentTreeDialog>().Show(nullptr, TalentPageType::Equip);
}

KELP_GALLERY(EquipPanel_Locked, "returning") {
    GetDialog<TalentTreeDialog>().Show(nullptr, TalentPageType::Equip);
}

KELP_GALLERY(EquipDetailDialog, "equipment") {
    GetDialog<EquipDetailDialog>().Show(InBag(2), true, nullptr);
}

KELP_GALLERY(EquipDetailDialog_Best, "equipment") {
    GetDialog<EquipDetailDialog>().Show(InBag(0), true, nullptr);
}

KELP_GALLERY(EquipResetNoticeDialog, "equipment") {
    GetDialog<EquipResetNoticeDialog>().Show(InBag(2));
}

KELP_GALLERY(EquipResultDialog_Reset, "equipment") {
    GetDialog<EquipResetNoticeDialog>().Show(InBag(2));
    script.Run("tap EquipResetNoticeDialog/Reset");
}

KELP_GALLERY(EquipMergeDialog_Empty, "equipment") {
    GetDialog<EquipMergeDialog>().Show();
}

KELP_GALLERY(EquipMergeDialog_One, "equipment") {
    GetDialog<EquipMergeDialog>().Show();
    script.Run("tap EquipMergeDialog/EquipInBagItem[2]");
}

KELP_GALLERY(EquipMergeDialog, "equipment") {
    PickThreeFlamers(script);
}

KELP_GALLERY(EquipResultDialog, "equipment") {
    PickThreeFlamers(script);
    script.Run("tap EquipMergeDialog/Merge");
}

} // namespace kelp
