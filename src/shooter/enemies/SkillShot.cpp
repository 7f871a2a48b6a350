/*
 * Turns the stored settings of a shot into one bullet from the stage, or into nothing if the stage
 * gives none.
 */
#include "shooter/enemies/SkillShot.h"

#include "shooter/guns/Bullet.h"
#include "shooter/stage/STGMain.h"

namespace kelp {

void SkillShot::SingleShoot(Vec2 start, Vec2 dir) const {
    Bullet* bullet = STGMain::Instance().CreateBullet(bulletId);
    if (!bullet) return;
    bullet->GetTransform().SetPosition(Vec3(start, 0));
    LoadBulletState(*bullet);
    bullet->Initialize(Vec3(dir, 0), 0, 0);
    // The bullet is activated last, once its place, damage, speed and direction are set.
    bullet->Object().SetActive(true);
}

void SkillShot::LoadBulletState(Bullet& blt) const {
    blt.SetHost(hostId);
    blt.SetAttConfig(hurt, 0, 0, 0);
    blt.moveSpeed = speed;
    blt.maxMoveDist = distance;
}

} // namespace kelp
