#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "shooter/guns/AttConfig.h"
#include "shooter/values/Property.h"

namespace kelp {

class Entity;

/// A beam that hits everything in it at intervals. Its owner steps it.
class Laser : public Component, public ContactListener {
public:
    void SetHurt(int hurt) { attConfig.basicHurt = hurt; }
    void SetHurtRate(int milsecond) { hurtRateProperty = Property(milsecond, milsecond); }
    void SetPlayerFriendly(bool val);
    AttConfig GetAttConfig() const { return attConfig; }

    /// Its clock runs only while something is in it.
    void OnUpdate(float delta);
    void Attacking();

private:
    void OnDisable() override { targets.clear(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    AttConfig attConfig;
    Property hurtRateProperty; // milliseconds between hits
    float followingTime = 0;   // milliseconds
    std::vector<Ref<Entity>> targets;
};

} // namespace kelp
