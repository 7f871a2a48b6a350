#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class RewardEntry;
class TaskRewardDesUI;
class Text;
struct IAPItemData;

/// Offers the removal of automatic ads, and shows what comes with it. It fills itself.
class RemoveADDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, _btnBuy, _textPrice, rewardRoot, rewardEntry, rewardDesUI)

    /// Stays closed when the catalogue has no such product.
    void Activate() override;

private:
    void OnEnable() override;
    void ShowExtras(const IAPItemData& product);
    void ClickBuy(const IAPItemData& product);

    Ref<Button> _btnBuy;
    Ref<Text> _textPrice;
    Ref<Transform> rewardRoot;
    Ref<RewardEntry> rewardEntry;
    Ref<TaskRewardDesUI> rewardDesUI;
    std::vector<Ref<RewardEntry>> allRewardEntrys;
};

} // namespace kelp
