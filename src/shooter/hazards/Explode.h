#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "shooter/guns/AttConfig.h"

namespace kelp {

class CircleCollider;
class Entity;

/// A blast that hits each foe in its circle once. It deals its hits itself, and so is no IAttacking.
class Explode : public Component, public ContactListener {
public:
    KELP_FIELDS(beMecha)

    /// It goes off at the end of the frame, once it has been placed.
    void Initialize(int hurt);
    AttConfig GetAttConfig() const { return attConfig; }

    AttConfig attConfig;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    Routine DelayEnable();

    bool beMecha = true; // it is on the player's side
    Ref<CircleCollider> ccollider;
    std::vector<Ref<Entity>> struck;
};

} // namespace kelp
