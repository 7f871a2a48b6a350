/*
 * Charges a timer at the shoot speed and fires a full ring when it is due. Each bullet is taken
 * from the pool, loaded with the current values and activated, then turned to its place in the
 * ring. The values are handed over as plain numbers, so an upgrade affects later rings and not
 * bullets in flight.
 */
#include "shooter/weapons/OrientFire.h"

#include "core/audio/AudioClipHelper.h"
#include "shooter/guns/Bullet.h"
#include "shooter/stage/Constant.h"
#include "shooter/stage/STGMain.h"
#include "shooter/values/Entity.h"
#include "shooter/weapons/WeaponData.h"

namespace kelp {

KELP_COMPONENT(OrientFire);

void OrientFire::Initialize(Entity& h, int rowId) {
    host = h;
    id = rowId;
    Build(bodyCountConfig, SingleType::OrfBodyCount);
    Build(shootSpeedConfig, SingleType::OrfShootSpeed);
    Build(bulletHurtConfig, SingleType::OrfBulletHurt);
    Build(bulletSpeedConfig, SingleType::OrfBulletSpeed);
    Build(bulletBounceConfig, SingleType::OrfBulletBounce);
    Build(shootDistConfig, SingleType::OrfShootDist);
    Build(penetrateConfig, SingleType::OrfPenetrate);
    Build(beatBackConfig, SingleType::OrfBeatBack);
}

SingleData OrientFire::GetData(SingleType type) const {
    return RowOf<OrientFireDataConfig>(id).GetData(type);
}

int OrientFire::GetBulletId() const {
    return RowOf<OrientFireDataConfig>(id).bulletId;
}

void OrientFire::OnUpdate(float dt) {
    // Without bodies the timer stands still, and Shooting never divides by a count of 0.
    if (bodyCountConfig.Value() < 1) return;
    // The speed scales the charge, so doubling it halves the wait, and at 0 the ring never fires.
    timeFollow += static_cast<float>(shootSpeedConfig.Value()) * dt;
    if (timeFollow < Constant::TimeScale) return;
    timeFollow = 0;
    Shooting();
}

void OrientFire::Shooting() {
    const int count = bodyCountConfig.Value();
    const float step = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Every bullet starts out alike, at the host and heading along the weapon's right; the
        // turn below sets it apart.
        Transform* bullet = SingleShoot(host->GetTransform().Position(), GetTransform().Right());
        // Bullets already launched stay, but the rest of the ring and the sound are skipped.
        if (!bullet) return;
        // With 4 bullets the step is 90 degrees, giving turns of 0, 90, 180 and 270.
        bullet->RotateAround(GetTransform().Position(), GetTransform().Forward(), step * static_cast<float>(i));
        // Uses the bullet's own up axis after the turn, so each one is shifted sideways to its own
        // heading.
        bullet->SetPosition(bullet->Position() + bullet->Up() * shootRaduis);
    }
    AudioClipHelper::Instance().PlayOrientShoot();
}

Transform* OrientFire::SingleShoot(Vec2 position, Vec2 direction) {
    Bullet* bullet = STGMain::Instance().CreateBullet(GetBulletId());
    if (!bullet) return nullptr;
    bullet->GetTransform().SetPosition(Vec3(position, 0));
    LoadBulletState(*bullet);
    bullet->Initialize(Vec3(direction, 0), penetrateConfig.Value(), bulletBounceConfig.Value());
    // Set after SetAttConfig and Initialize, so that neither can leave another type in its place.
    bullet->attConfig.attType = AttType::Orient;
    // Activated only once host, damage, speed and range are in place.
    bullet->Object().SetActive(true);
    return &bullet->GetTransform();
}

void OrientFire::LoadBulletState(Bullet& bullet) const {
    bullet.SetHost(host->id);
    bullet.SetAttConfig(bulletHurtConfig.Value(), 0, 0, beatBackConfig.Value());
    bullet.moveSpeed = bulletSpeedConfig.Value();
    bullet.maxMoveDist = shootDistConfig.Value();
}

} // namespace kelp
