/*
 * Counts time in milliseconds and releases a pulse whenever the interval has passed. Damage,
 * interval and range are read at that moment, so an upgrade counts from the next check on.
 */
#include "shooter/weapons/ForceField.h"

#include "shooter/effects/GameEffect.h"
#include "shooter/values/Entity.h"
#include "shooter/weapons/WeaponData.h"

namespace kelp {

KELP_COMPONENT(ForceField);

void ForceField::Initialize(Entity& h) {
    host = h;
    Build(hurtConfig, SingleType::FFHurt);
    Build(timeSpaceConfig, SingleType::FFTimeSpace);
    Build(rangeConfig, SingleType::FFRange);
}

SingleData ForceField::GetData(SingleType type) const {
    return RowOf<ForceFieldDataConfig>(excelId).GetData(type);
}

void ForceField::OnUpgrade(const SkillInfoGroup& group) {
    isEnable = true;
    MechaPart::OnUpgrade(group);
}

void ForceField::OnUpdate(float dt) {
    if (!isEnable) return;
    timeFollow += dt * 1000;
    if (timeFollow < static_cast<float>(timeSpaceConfig.Value())) return;
    // The overshoot is dropped: at an interval of 1000 and steps of 16, a pulse comes every 1008
    // milliseconds.
    timeFollow = 0;
    StartForce();
}

void ForceField::StartForce() {
    // A range of 150 gives a scale of 1.5.
    const float scale = static_cast<float>(rangeConfig.Value()) * 0.01f;
    GameEffect::Instance().PlayForceFieldFx(GetTransform(), hurtConfig.Value(), scale);
}

} // namespace kelp
