#include "home/offline/OfflineRewardDialog.h"

#include "core/ads/ADMudule.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"

namespace kelp {

KELP_COMPONENT(OfflineRewardDialog);
KELP_COMPONENT(OfflineRewardNoticeDialog);

void OfflineRewardDialog::Show(int rewardCount, int expCount, ClaimAction callBack) {
    textReward->SetText(std::to_string(rewardCount));
    textExp->SetText(std::to_string(expCount));
    textRewardAD->SetText(Format("+{0}", static_cast<int>(static_cast<float>(rewardCount) * AdBonus)));
    claimAction = std::move(callBack);
    ActivateUnasked(); // as the home base starts
}

void OfflineRewardDialog::OnEnable() {
    WhileActive(btnClaim->OnClick, [this] { ClickClaim(); });
    WhileActive(btnClaimAD->OnClick, [this] { ClickClaimAD(); });
}

void OfflineRewardDialog::ClickClaimAD() {
    ADMudule::ShowRewardedAd(EnumName(RewardPos::OfflineReward), IfAlive(this, [this](bool isWatched) {
                                 if (isWatched) Claim(true);
                             }));
}

// The action is used up: an ad that answers after the plain claim must not pay again.
void OfflineRewardDialog::Claim(bool isDouble) {
    Invoke(std::exchange(claimAction, nullptr), isDouble);
    DeactivateDirectly();
}

} // namespace kelp
