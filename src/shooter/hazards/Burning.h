#pragma once

#include "engine/scene/Component.h"
#include "shooter/guns/AttConfig.h"

namespace kelp {

class Entity;

/// A fire on an enemy, which hurts it at intervals for some seconds.
class Burning : public Component {
public:
    KELP_FIELDS(burnFx)

    /// `down` is called when it has burnt out, and is expected to Depose it.
    void Initialize(Entity& hst, int hurt, Action down);
    /// Back to the effect pool.
    void Depose();
    AttConfig GetAttConfig() const { return attConfig; }

    // Initialize resets both; equipment then changes them.
    int maxLifeSecond = UsualLife;
    float hurtTimeSpace = UsualInterval;

private:
    static constexpr int UsualLife = 5;       // seconds
    static constexpr float UsualInterval = 1; // seconds between hits

    void OnEnable() override;
    void OnFrame() override;
    void OnOneSecond();

    Ref<Transform> burnFx;
    Ref<Entity> host;
    AttConfig attConfig;
    Action downAction;
    int lifeSecond = 0;
    float timeFlow = 0;
};

} // namespace kelp
