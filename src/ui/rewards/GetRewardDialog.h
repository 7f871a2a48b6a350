#pragma once

#include "core/goods/RewardData.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

class RewardEntry;

/// Lists rewards that have just been granted.
class GetRewardDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, rewardEntry, rewardRoot)

    /// `closeCallBack` runs as the screen starts hiding.
    void Show(const std::vector<RewardData>& rewardDatas, Action closeCallBack);

private:
    Ref<RewardEntry> rewardEntry; // copied for each reward
    Ref<Transform> rewardRoot;
    std::vector<Ref<RewardEntry>> allRewardEntrys;
};

} // namespace kelp
