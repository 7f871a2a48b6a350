#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class Text;

/// Offers the offline income, and half as many coins again for an ad.
class OfflineRewardDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, textReward, textExp, textRewardAD, btnClaim, btnClaimAD)

    /// The share of the coins that the ad adds.
    static constexpr float AdBonus = 0.5f;

    /// Told whether the ad was watched.
    using ClaimAction = std::function<void(bool)>;

    void Show(int rewardCount, int expCount, ClaimAction callBack);

private:
    void OnEnable() override;
    void ClickClaim() { Claim(false); }
    void ClickClaimAD();
    void Claim(bool isDouble);

    Ref<Text> textReward;
    Ref<Text> textExp;
    Ref<Text> textRewardAD;
    Ref<Button> btnClaim;
    Ref<Button> btnClaimAD;
    ClaimAction claimAction;
};

/// Announces the offline income, as research unlocks it.
class OfflineRewardNoticeDialog : public Dialog {};

} // namespace kelp
