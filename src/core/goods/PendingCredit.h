#pragma once

#include "engine/base/Event.h"

namespace kelp {

/// For goods that are credited when an animation ends, and must not be lost if it never does.
///
///     Action pay = PendingCredit::Owe([reward] { RewardClaimHandle::ClaimReward(reward, ...); });
///     FlyToBar(icon, pay);
class PendingCredit {
public:
    /// `credit` runs exactly once: at the first call of the returned action, or else just before the scene changes
    /// or the game quits. It may outlive its caller, so it captures values and Refs only.
    [[nodiscard]] static Action Owe(Action credit);
};

} // namespace kelp
