/*
 * Pays the refund of a finished merge or reset into the wallet, then shows the piece and the
 * amounts.
 */
#include "fight/equipment/screens/EquipResultDialog.h"

#include "core/app/App.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "fight/equipment/screens/EquipInBagItem.h"

namespace kelp {

KELP_COMPONENT(EquipResultDialog);

void EquipResultDialog::Show(EquipResultType resultType, EquipPtr equip, int moneyValue, int zhuangBeiMoneyValue) {
    // Each call pays, so a caller must call Show just once for each merge or reset. Nothing waits
    // for the dialog to be closed.
    AppCurrencyModel& wallet = App::Instance().CurrencyModel;
    wallet.ZhuangBeiMoney.Add(zhuangBeiMoneyValue);
    wallet.Coin.Add(moneyValue);

    const bool isMerge = resultType == EquipResultType::Merge;
    mergeResultPanel->SetActive(isMerge);
    resetResultItem->Object().SetActive(!isMerge);
    (isMerge ? mergeResultItem : resetResultItem)->Show(std::move(equip), EquipInBagStatus::OnlyShow);

    // A reset shows this panel even when both amounts are 0, a merge only when something came
    // back. A merge refunding 50 coins alone shows the panel with just the coin item.
    backPanel->SetActive(!isMerge || moneyValue > 0 || zhuangBeiMoneyValue > 0);
    backMoneyItem->SetActive(moneyValue > 0);
    backZhuangBeiMoneyItem->SetActive(zhuangBeiMoneyValue > 0);
    textBackMoney->SetText(ToText(moneyValue));
    textBackZhuangBeiMoney->SetText(ToText(zhuangBeiMoneyValue));
    Activate();
}

} // namespace kelp
