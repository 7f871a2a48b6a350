#pragma once

#include "engine/base/Math.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace kelp {

class Player;

/// A drop on the ground. Once the mecha's pickup circle touches it, it flies to where the mecha stood and takes
/// effect there; left alone, it vanishes after a while.
class Pickable : public Component, public ContactListener {
public:
    KELP_FIELDS(count, delayTime, speed)

    /// Starts the flight, unless it has begun.
    void PickingUp();
    void SetPickedState();
    /// The seconds of the flight to a point.
    float GetTime(Vec3 target) const;
    /// Back to the effect pool.
    void OnDepose();
    virtual void OnPickedUp() = 0;

    int count = 1; // experience, or percent of full life
    bool hasPicked = false;

protected:
    explicit Pickable(int lifetime) : delayTime(lifetime) {}
    void OnEnable() override;
    static Player& Mecha();

    // Seconds on the ground.
    static constexpr int CommonLifetime = 60;
    static constexpr int RareLifetime = 180;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& /*other*/) override { PickingUp(); }
    Routine ToDestroy();

    int delayTime;
    float speed = 10; // units a second
};

/// An experience crystal.
class ExpItem : public Pickable {
public:
    ExpItem() : Pickable(CommonLifetime) {}
    void OnPickedUp() override;

private:
    void OnEnable() override;
};

/// A repair kit.
class LifeItem : public Pickable {
public:
    LifeItem() : Pickable(RareLifetime) {}
    void OnPickedUp() override;
};

/// Draws in every crystal on the stage.
class MagnetItem : public Pickable {
public:
    MagnetItem() : Pickable(RareLifetime) {}
    void OnPickedUp() override;
};

/// A supply box: a free level-up choice.
class BoxItem : public Pickable {
public:
    BoxItem() : Pickable(RareLifetime) {}
    void OnPickedUp() override;
};

} // namespace kelp
