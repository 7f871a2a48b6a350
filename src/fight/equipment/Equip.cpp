/*
 * Answers questions about one piece by looking up its table row and passing on its quality and
 * level, so nothing derived is stored in the piece.
 */
#include "fight/equipment/Equip.h"

#include "fight/equipment/EquipDataConfig.h"
#include "fight/equipment/EquipQualityConfig.h"

namespace kelp {

EquipPtr Equip::Create(int id, EquipQuality quality) {
    const EquipType type = EquipDataConfig::Instance().GetEquipDataById(id).type;
    // A quality of 0 becomes 1, and 9 becomes 6.
    return std::make_shared<Equip>(
        Equip{id, 1, type, std::clamp(quality, EquipQuality::Quality1, EquipQuality::Quality6)});
}

const EquipData& Equip::Row() const {
    return EquipDataConfig::Instance().GetEquipData(*this);
}

const std::vector<float>& Equip::GetSkillParams() const {
    return Row().GetSkillParams(static_cast<int>(quality));
}

int Equip::GetBasicAddition() const {
    const EquipData& row = Row();
    // Passes the row's own value type, so the type check inside always matches and the points are
    // never 0 for a mismatch.
    return row.GetBasicAddition(quality, row.GetLevelInfo(quality).type, level);
}

bool Equip::AddsLife() const {
    return Row().GetLevelInfo(quality).type == SingleType::Live;
}

int Equip::GetLevelMax() const {
    return EquipQualityConfig::Instance().Get(quality).levelMax;
}

bool EquipBagCompare::operator()(const EquipPtr& a, const EquipPtr& b) const {
    // Quality and level are swapped between the sides to sort downwards: quality 5 at level 1
    // precedes quality 4 at level 30.
    return std::tie(b->quality, b->level, a->type, a->id) < std::tie(a->quality, a->level, b->type, b->id);
}

} // namespace kelp
