#pragma once

#include "engine/scene/Component.h"
#include "shooter/values/Interfaces.h"

namespace kelp {

/// A pool of poison that a dead enemy leaves for a while. The mecha's VenomReceiver applies it.
class Venom : public Component, public IIdentify {
public:
    KELP_FIELDS(id, delayTime, burnHurt, movingRate)

    void Initialize(int hurt) { burnHurt = hurt; }
    int GetId() const override { return id; }
    EntityType GetEntityType() const override { return EntityType::Venom; }
    bool IsLiving() const;
    /// Back to the entity pool.
    void OnDepose();

    int id = 1;
    int burnHurt = 0;   // a second
    int movingRate = 0; // percent added to the mecha's speed; negative slows

private:
    void OnEnable() override { StartRoutine(DryUp()); }
    Routine DryUp();

    int delayTime = 5; // seconds
};

} // namespace kelp
