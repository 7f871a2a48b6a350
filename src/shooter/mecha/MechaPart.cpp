/*
 * Builds the fight values of the mecha's add-ons and lets abilities raise them by type. Build
 * fills a member and registers its address, and Upgrade and IsLimitFull later reach the member
 * through that address.
 */
#include "shooter/mecha/MechaPart.h"

#include "core/app/App.h"
#include "fight/talents/TalentSystem.h"
#include "shooter/abilities/AbilityData.h"

namespace kelp {

void UpgradableValues::Upgrade(const SkillInfoGroup& group) {
    if (Has(group.skillType)) values.at(group.skillType)->Upgrade(group.skillInfo.amount, group.skillInfo.add, true);
}

bool UpgradableValues::IsLimitFull(SingleType type) const {
    // Has is asked first because at() throws for a type that is not in the map.
    return !Has(type) || values.at(type)->IsLimitFull();
}

Intensify MechaPart::GetIntensify(SingleType type) const {
    return GetSystem<TalentSystem>().GetIntensify(talentType, type);
}

void MechaPart::Build(Property& value, SingleType type) {
    value = Property(GetData(type), GetIntensify(type), GetEquipIntensify());
    // The map keeps a pointer, so the value must be a member that lives as long as the part and
    // does not move.
    values.Add(type, value);
}

} // namespace kelp
