#pragma once

#include "shooter/mecha/MechaPart.h"

namespace kelp {

class CircleCollider;

/// The circle round the mecha that collects pickups.
class AutoPicker : public MechaPart {
public:
    AutoPicker() : MechaPart(TalentType::Mecha) {}

    void Initialize(Entity& h);
    SingleData GetData(SingleType type) const override;

private:
    void OnWake() override;
    void OnRadiusChange(int old, int now);

    Property radiusConfig; // hundredths of a unit
    Ref<CircleCollider> circleCollider;
};

} // namespace kelp
