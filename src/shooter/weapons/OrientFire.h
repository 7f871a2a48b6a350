#pragma once

#include "engine/base/Math.h"
#include "shooter/mecha/MechaPart.h"

namespace kelp {

class Bullet;

/// Fires a ring of bullets in all directions at intervals.
class OrientFire : public MechaPart {
public:
    OrientFire() : MechaPart(TalentType::OrientFire) {}

    void Initialize(Entity& h, int rowId);
    void OnUpdate(float dt);
    SingleData GetData(SingleType type) const override;
    int GetBulletId() const;

private:
    void Shooting();
    /// Null when the pool lacks the bullet.
    Transform* SingleShoot(Vec2 position, Vec2 direction);
    void LoadBulletState(Bullet& bullet) const;

    int id = 0;
    float shootRaduis = 1;    // how far to its left each bullet starts, which makes the ring a pinwheel
    float timeFollow = 0;     // up to Constant::TimeScale
    Property bodyCountConfig; // bullets in a ring
    Property shootSpeedConfig, bulletHurtConfig, bulletSpeedConfig, bulletBounceConfig, shootDistConfig,
        penetrateConfig, beatBackConfig;
};

} // namespace kelp
