#pragma once

#include "engine/base/Fields.h"

namespace kelp {

struct EquipData;

/// The mecha's six slots.
KELP_ENUM(EquipType, Weapon = 1, Thruster = 2, Battery = 3, Armor = 4, Skeleton = 5, Driver = 6);

/// A piece of quality q has the skill steps 1 to q.
KELP_ENUM(EquipQuality, Quality1 = 1, Quality2 = 2, Quality3 = 3, Quality4 = 4, Quality5 = 5, Quality6 = 6);

inline constexpr int EquipStepCount = static_cast<int>(EquipQuality::Quality6);

struct Equip;
/// Pieces have identity: the bag may hold several with equal fields, and tells them apart by this pointer.
using EquipPtr = std::shared_ptr<Equip>;

/// One piece of equipment, as it is saved.
struct Equip {
    KELP_FIELDS(id, level, type, quality)

    /// A new piece of level 1; a quality out of range becomes the nearest one. Throws DataError without such a row.
    static EquipPtr Create(int id, EquipQuality quality);

    EquipPtr Copy() const { return std::make_shared<Equip>(*this); }
    const EquipData& Row() const;
    /// The arguments of the piece's highest step.
    const std::vector<float>& GetSkillParams() const;
    /// The flat points that it adds to its one fight value.
    int GetBasicAddition() const;
    /// Whether those points go to life; otherwise they go to attack.
    bool AddsLife() const;
    /// The highest level that its quality allows.
    int GetLevelMax() const;
    EquipQuality NextQuality() const { return static_cast<EquipQuality>(static_cast<int>(quality) + 1); }
    bool operator==(const Equip&) const = default;

    int id = 0; // its row of EquipDataConfig
    int level = 1;
    EquipType type = EquipType::Weapon;
    EquipQuality quality = EquipQuality::Quality1;
};

/// The order of the bag: the best quality first, then the highest level, then by slot and kind.
struct EquipBagCompare {
    bool operator()(const EquipPtr& a, const EquipPtr& b) const;
};

} // namespace kelp
