/*
 * Registers the pictures of the talent tree, the level choice and the dialog for buying lives.
 * Further states of a dialog are reached by a tap after Show. The talent taps go by index, so they
 * rest on the order of the items and on what the save has unlocked.
 */
#include "fight/lives/BuyLifeDialog.h"
#include "fight/lives/SelectLevelDialog.h"
#include "fight/talents/TalentTreeDialog.h"
#include "gallery/Gallery.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

KELP_GALLERY(TalentTreeDialog, "talents") {
    GetDialog<TalentTreeDialog>().Show();
}

KELP_GALLERY(TalentTreeDialog_ForSale, "talents") {
    GetDialog<TalentTreeDialog>().Show();
    script.Run("tap TalentItem[8]/Frame");
}

KELP_GALLERY(TalentTreeDialog_Later, "talents") {
    GetDialog<TalentTreeDialog>().Show();
    script.Run("tap TalentItem[11]/Frame");
}

// Comes in by a button of the home base instead of Show, so it needs that button to be there in
// this save.
KELP_GALLERY(TalentTreeDialog_Equipment, "talents") {
    script.Run("tap MechaButton");
}

KELP_GALLERY(SelectLevelDialog, "finished") {
    GetDialog<SelectLevelDialog>().Show();
}

KELP_GALLERY(SelectLevelDialog_Locked, "finished") {
    GetDialog<SelectLevelDialog>().Show();
    script.Run("tap SelectLevelDialog/Next");
}

KELP_GALLERY(BuyLifeDialog, "finished") {
    GetDialog<BuyLifeDialog>().Show();
}

} // namespace kelp
