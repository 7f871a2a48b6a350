/*
 * Turns the length of a fight into equipment rewards: the current level's row yields the entry for
 * that time, and its draws are then rolled one by one.
 */
#include "fight/equipment/EquipDropDataConfig.h"

#include "core/app/App.h"
#include "core/helpers/Utils.h"
#include "fight/equipment/EquipDataConfig.h"

namespace kelp {

KELP_TABLE(EquipDropDataConfig);

void EquipDrop::Read(const DataReader& reader) {
    if (reader.ItemCount() != 3) reader.Fail("expected [chance, draws, quality]");
    *this = {reader.Item(0).Int(), reader.Item(1).Int(), reader.Item(2).Enum(EnumTableOf<EquipQuality>())};
}

void EquipDropData::AfterRead(const DataReader& reader) const {
    // Equal lengths let TryGetDropedEquips use the index of a time for its drop too.
    if (stageTimes.size() != stageEquips.size()) reader.Fail("stageTimes and stageEquips differ in length");
}

bool EquipDropDataConfig::TryGetDropedEquips(int seconds, EquipDrop& drop) const {
    drop = {};
    const EquipDropData* row = GetConfigByID(App::Instance().Model.GetCurrentLevel().Value());
    if (!row) return false;
    // Going backwards finds the latest time reached: with times 60, 120 and 180, a fight of 130
    // seconds passes over 180 and takes entry 1.
    for (std::size_t i = row->stageTimes.size(); i-- > 0;) {
        if (row->stageTimes[i] > seconds) continue;
        drop = row->stageEquips.at(i);
        return true;
    }
    return false;
}

void EquipDropDataConfig::AddDropedEquipsWithCheck(int seconds, std::vector<RewardData>& awards) const {
    EquipDrop drop;
    if (!TryGetDropedEquips(seconds, drop)) return;
    // Draws are independent, so a fight can give several pieces or none.
    for (int draw = 0; draw < drop.draws; ++draw)
        if (Utils::HasHitted(drop.chance, 100))
            awards.emplace_back(RewardType::Equip, EquipDataConfig::Instance().GetEquipIdRandom(), drop.quality);
}

} // namespace kelp
