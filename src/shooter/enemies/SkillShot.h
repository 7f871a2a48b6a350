#pragma once

#include "engine/base/Math.h"

namespace kelp {

class Bullet;

/// The bullets of an enemy's skill, which neither pierce nor bounce.
struct SkillShot {
    /// A kind that the pool does not have is not fired.
    void SingleShoot(Vec2 start, Vec2 dir) const;
    void LoadBulletState(Bullet& blt) const;

    int bulletId = 0;
    int hostId = 0;
    int hurt = 0;
    int speed = 0;    // units a second
    int distance = 0; // units
};

} // namespace kelp
