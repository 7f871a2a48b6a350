/*
 * Adds up level prices by currency and works out the refund for a group of pieces.
 */
#include "fight/equipment/EquipCost.h"

#include "fight/equipment/EquipDataConfig.h"

namespace kelp {
namespace {

constexpr double RefundShare = 0.6;

} // namespace

EquipCost EquipCost::Of(const std::vector<ResourceInfoData>& goods) {
    EquipCost cost;
    for (const ResourceInfoData& entry : goods) {
        if (entry.itemID == GoodIDs::Money) cost.money += entry.count;
        if (entry.itemID == GoodIDs::ZhuangBeiMoney) cost.zhuangBeiMoney += entry.count;
    }
    return cost;
}

EquipCost EquipCost::RefundFor(const std::vector<EquipPtr>& pieces) {
    std::vector<ResourceInfoData> goods;
    // Counts from level 1, where pieces start, so an unlevelled piece adds nothing.
    for (const EquipPtr& piece : pieces)
        std::ranges::copy(piece->Row().GetLevelUpCostDataSum(1, piece->level), std::back_inserter(goods));
    const EquipCost spent = Of(goods);
    // Rounded down once, after summing: two pieces of 101 return 121, not 60 twice.
    return {static_cast<int>(spent.money * RefundShare), static_cast<int>(spent.zhuangBeiMoney * RefundShare)};
}

} // namespace kelp
