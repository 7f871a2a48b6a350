/*
 * Rebuilds the list of reward entries from a template on each Show, then opens the dialog.
 */
#include "ui/rewards/GetRewardDialog.h"

#include "core/helpers/EngineExtension.h"
#include "engine/canvas/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "ui/rewards/RewardEntry.h"

namespace kelp {

KELP_COMPONENT(GetRewardDialog);

void GetRewardDialog::Show(const std::vector<RewardData>& rewardDatas, Action closeCallBack) {
    OnClose = std::move(closeCallBack);
    // The template stays hidden and is copied, which is why each copy is switched on below.
    rewardEntry->Object().SetActive(false);
    // The exchange empties the list first, so it does not keep entries that are being destroyed.
    for (const Ref<RewardEntry>& entry : std::exchange(allRewardEntrys, {})) {
        entry->Object().SetActive(false); // out of the layout now, not only at the end of the frame
        entry->Object().Destroy();
    }
    for (const RewardData& reward : rewardDatas) {
        RewardEntry& entry = Instantiate(*rewardEntry, rewardRoot.Get());
        TransformExtension::ResetLocal(entry.GetTransform());
        entry.Object().SetActive(true);
        entry.Refresh(reward, nullptr);
        allRewardEntrys.emplace_back(entry);
    }
    Activate();
}

} // namespace kelp
