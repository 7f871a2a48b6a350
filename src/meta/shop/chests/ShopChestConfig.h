#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "fight/equipment/Equip.h"

namespace kelp {

/// One piece that a chest can hold.
struct ShopChestEquipData {
    KELP_FIELDS(equipID, equipQuality)

    int equipID = 0;
    EquipQuality equipQuality = EquipQuality::Quality1;
};

/// A tier of a chest, whose pieces are equally likely. Data may write several of one quality as
/// {"Quality2": [1, 14]}.
struct ShopChestRewardData {
    KELP_FIELDS(allEquipDatas)

    void Read(const DataReader& reader);
    EquipPtr GetRandomOneEquip() const;

    std::vector<ShopChestEquipData> allEquipDatas;
};

/// What one chest can hold, and the odds.
struct ShopChestData {
    KELP_FIELDS(id, probabilitys, shopChestRewardDatas)

    static constexpr int TenDrawID = 3;

    int ID() const { return id; }
    /// Fails unless there are tiers, each with its weight.
    void AfterRead(const DataReader& reader) const;
    /// Rolls a tier. A roll beyond all the weights gives the first.
    int GetRandomIndexFromChest() const;
    /// One piece; from the ten-draw chest ten, the last from the last tier unless one of quality 4 came before it.
    std::vector<EquipPtr> Draw() const;

    int id = 0;
    std::vector<float> probabilitys; // percent, one for each tier
    std::vector<ShopChestRewardData> shopChestRewardDatas;
};

/// The chests. A chest row of the catalogue names its chest in the GoodsID of its first reward.
class ShopChestConfig : public ScriptableConfigGroup<ShopChestData, ShopChestConfig> {};

} // namespace kelp
