#pragma once

#include "core/goods/RewardData.h"
#include "engine/base/Event.h"

namespace kelp {

/// The one path by which a reward record becomes currency, lives, experience, ad removal or equipment.
class RewardClaimHandle {
public:
    /// Blocks and draws grant nothing, and equipment is never doubled.
    static void ClaimReward(RewardData reward, GetRewardWay rewardWay, bool isDouble, bool showAnimInMainUI);

    /// Asks the home display, if there is one, to send Money, Diamond or DianChi flying to its bar.
    static Event<GoodIDs>& OnShowAnim();

private:
    static void ShowAnim(const RewardData& reward);
};

} // namespace kelp
