#pragma once

#include "fight/equipment/Equip.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

class EquipInBagItem;
class Text;

KELP_ENUM(EquipResultType, Reset, Merge);

/// Ends a reset or a merge: pays the refund, and shows it with the piece.
class EquipResultDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, mergeResultPanel, backPanel, backMoneyItem, backZhuangBeiMoneyItem, mergeResultItem,
                     resetResultItem, textBackMoney, textBackZhuangBeiMoney)

    void Show(EquipResultType resultType, EquipPtr equip, int moneyValue, int zhuangBeiMoneyValue);

private:
    Ref<SceneObject> mergeResultPanel, backPanel, backMoneyItem, backZhuangBeiMoneyItem;
    Ref<EquipInBagItem> mergeResultItem, resetResultItem;
    Ref<Text> textBackMoney, textBackZhuangBeiMoney;
};

} // namespace kelp
