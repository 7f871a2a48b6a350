#pragma once

#include "core/goods/GoodIDs.h"
#include "engine/base/Fields.h"

namespace kelp {

KELP_ENUM(RewardType, Good = 1, Draw = 2, Equip = 3);

/// Where a granted reward came from; reported by name. JLSD is the flying shop.
KELP_ENUM(GetRewardWay, Shop, Task, JLSD, OfflineReward, FightReward, CheckIn, Other, FirstPayReward, NewPlayerTask,
          AutoInter);

/// One reward of a table row, an offer or a fight. Data may write goods as {"Money": 50}.
struct RewardData {
    KELP_FIELDS(Type, GoodsID, Count)

    RewardData() = default;
    RewardData(RewardType type, int goodsID, int count) : Type(type), GoodsID(goodsID), Count(count) {}
    RewardData(GoodIDs goods, int count) : RewardData(RewardType::Good, static_cast<int>(goods), count) {}
    explicit RewardData(glm::ivec3 values) : RewardData(static_cast<RewardType>(values.x), values.y, values.z) {}

    /// Null unless this is a reward of goods.
    GoodIDs Goods() const { return Type == RewardType::Good ? static_cast<GoodIDs>(GoodsID) : GoodIDs::Null; }
    void Read(const DataReader& reader);
    bool operator==(const RewardData&) const = default;

    RewardType Type = RewardType::Good;
    int GoodsID = 0; // a GoodIDs number; for Equip the equipment's id
    int Count = 0;   // for Equip the quality of the one piece
};

} // namespace kelp
