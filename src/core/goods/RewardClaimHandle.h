#pragma once

#include "core/app/Needs.h"
#include "core/goods/RewardData.h"
#include "engine/base/Event.h"

namespace kelp {

/// The keepers of the goods that the wallet does not hold, through which a claim credits them.
struct RewardCreditors {
    Need<void(int count)> lives{"RewardCreditors.lives"};           // batteries: mecha lives, with no cap
    Need<void(int count)> experience{"RewardCreditors.experience"}; // the player's experience
    /// Coins that so many minutes offline pay.
    Need<int(int minutes)> offlineCoins{"RewardCreditors.offlineCoins"};
    /// Puts one piece of level 1 into the equipment bag; the quality is an EquipQuality.
    Need<void(int id, int quality)> equipment{"RewardCreditors.equipment"};
};

/// The one path by which a reward record becomes currency, lives, experience, ad removal or equipment.
class RewardClaimHandle {
public:
    /// Blocks and draws grant nothing, and equipment is never doubled.
    static void ClaimReward(RewardData reward, GetRewardWay rewardWay, bool isDouble, bool showAnimInMainUI);

    /// Asks the home display, if there is one, to send Money, Diamond or DianChi flying to its bar.
    static Event<GoodIDs>& OnShowAnim();
    /// Raised once a piece of equipment is in the bag and reported, with its quality.
    static Event<int>& OnEquipClaimed();

private:
    static void ShowAnim(const RewardData& reward);
};

} // namespace kelp
