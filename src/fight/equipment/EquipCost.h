#pragma once

#include "fight/equipment/Equip.h"

namespace kelp {

struct ResourceInfoData;

/// An amount of the two currencies that levels are paid in.
struct EquipCost {
    /// Other goods are left out.
    static EquipCost Of(const std::vector<ResourceInfoData>& goods);
    /// What comes back of everything spent on the levels of these pieces: 60 % of the sum.
    static EquipCost RefundFor(const std::vector<EquipPtr>& pieces);

    bool operator==(const EquipCost&) const = default;

    int money = 0;
    int zhuangBeiMoney = 0;
};

} // namespace kelp
