/*
 * Reads the chests' tiers and odds, and draws equipment from them. Draw first picks a tier by its
 * weight and then a piece of that tier with equal chances. The checks made while reading let the
 * drawing index tiers and pieces without testing for empty lists.
 */
#include "meta/shop/chests/ShopChestConfig.h"

#include "engine/base/Random.h"

namespace kelp {

KELP_TABLE(ShopChestConfig);

namespace {

constexpr std::size_t TenDrawPieces = 10;
constexpr EquipQuality PromisedQuality = EquipQuality::Quality4;
constexpr float LowestRoll = 1;
constexpr float HighestRoll = 100;

} // namespace

void ShopChestRewardData::Read(const DataReader& reader) {
    const std::vector<Json::Member>& members = reader.Members();
    // The short form is a single member whose key is a quality: {"Quality2": [1, 14]} becomes
    // pieces 1 and 14, both of Quality2. Any other key, such as allEquipDatas, leads to the plain
    // fields.
    if (const auto quality = members.size() == 1 ? ParseEnum<EquipQuality>(members[0].key) : std::nullopt) {
        std::vector<int> ids;
        ReadValue(reader.Member(members[0].key), ids);
        for (const int id : ids) allEquipDatas.push_back({id, *quality});
    } else {
        ReadFields(reader, *this);
    }
    if (allEquipDatas.empty()) reader.Fail("a tier needs at least one piece");
}

EquipPtr ShopChestRewardData::GetRandomOneEquip() const {
    const ShopChestEquipData& entry = allEquipDatas[Random::Range(0, static_cast<int>(allEquipDatas.size()))];
    return Equip::Create(entry.equipID, entry.equipQuality);
}

void ShopChestData::AfterRead(const DataReader& reader) const {
    if (shopChestRewardDatas.empty() || probabilitys.size() != shopChestRewardDatas.size())
        reader.Fail("a chest needs tiers, and one weight for each");
}

int ShopChestData::GetRandomIndexFromChest() const {
    const float roll = Random::Range(LowestRoll, HighestRoll);
    float sum = 0;
    for (std::size_t tier = 0; tier < probabilitys.size(); ++tier) {
        // With weights 70, 25 and 5, a roll of 80 passes the first sum of 70 and stops at 95, so
        // it gives tier 1.
        sum += probabilitys[tier];
        if (roll <= sum) return static_cast<int>(tier);
    }
    return 0;
}

std::vector<EquipPtr> ShopChestData::Draw() const {
    const auto roll = [this] { return shopChestRewardDatas[GetRandomIndexFromChest()].GetRandomOneEquip(); };
    if (id != TenDrawID) return {roll()};

    std::vector<EquipPtr> pieces;
    while (pieces.size() < TenDrawPieces - 1) pieces.push_back(roll());
    // Nine pieces are drawn before this test, so that the tenth can still make up for a missing
    // one.
    const bool isPromiseKept =
        std::ranges::any_of(pieces, [](const EquipPtr& piece) { return piece->quality == PromisedQuality; });
    pieces.push_back(isPromiseKept ? roll() : shopChestRewardDatas.back().GetRandomOneEquip());
    return pieces;
}

} // namespace kelp
