/*
 * Shows a piece beside a level 1 copy of it, with the refund, and on confirmation resets the real
 * piece and passes the refund to EquipResultDialog, which pays it.
 */
#include "fight/equipment/screens/EquipResetNoticeDialog.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Animator.h"
#include "fight/equipment/EquipCost.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/equipment/screens/EquipItem.h"
#include "fight/equipment/screens/EquipResultDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

KELP_COMPONENT(EquipResetNoticeDialog);

void EquipResetNoticeDialog::Show(EquipPtr equip) {
    nowEquip = std::move(equip);
    // The refund is worked out before the reset, while the piece still has its levels. The figures
    // are stored so that ClickReset pays exactly what was shown.
    const EquipCost refund = EquipCost::RefundFor({nowEquip});
    backMoneyValue = refund.money;
    backZBMoneyValue = refund.zhuangBeiMoney;
    textBackMoney->SetText(ToText(backMoneyValue));
    textBackZhuangBeiMoney->SetText(ToText(backZBMoneyValue));

    // Only the copy drops to level 1 here; closing the dialog without confirming leaves the piece
    // as it was.
    const EquipPtr afterwards = nowEquip->Copy();
    afterwards->level = 1;
    nowEquipItem->Refresh(nowEquip);
    resetBackEquipItem->Refresh(afterwards);
    Activate();
}

void EquipResetNoticeDialog::OnEnable() {
    WhileActive(btnReset->OnClick, [this] { ClickReset(); });
}

void EquipResetNoticeDialog::ClickReset() {
    DeactivateDirectly();
    GetSystem<EquipSystem>().HandleEquipReset(nowEquip);
    GetDialog<EquipResultDialog>().Show(EquipResultType::Reset, nowEquip, backMoneyValue, backZBMoneyValue);
}

} // namespace kelp
