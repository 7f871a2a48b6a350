#pragma once

#include "engine/base/Enum.h"

namespace kelp {

/// Every kind of goods; the numbers are saved, and are the row IDs of GoodsConfig. To the player YeKe is crystal,
/// GangCai steel, TaiKuai titanium, Gem a swarm core, DianChi a battery and ZhuangBeiMoney gears.
KELP_ENUM(GoodIDs, Null, YeKe, GangCai, TaiKuai, Money, Gem, RemoveAD, Diamond, DianChi, ZhuangBeiMoney, SilverKey,
          GoldenKey, PlayerExp, OfflineRewardOneHourMoney);

} // namespace kelp
