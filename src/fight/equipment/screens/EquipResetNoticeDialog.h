#pragma once

#include "fight/equipment/Equip.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

class EquipItem;
class Text;

/// Shows what resetting a piece to level 1 would pay back, and does it.
class EquipResetNoticeDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, nowEquipItem, resetBackEquipItem, textBackMoney, textBackZhuangBeiMoney, btnReset)

    void Show(EquipPtr equip);

private:
    void OnEnable() override;
    void ClickReset();

    Ref<EquipItem> nowEquipItem, resetBackEquipItem;
    Ref<Text> textBackMoney, textBackZhuangBeiMoney;
    Ref<Button> btnReset;

    EquipPtr nowEquip;
    int backMoneyValue = 0;
    int backZBMoneyValue = 0;
};

} // namespace kelp
