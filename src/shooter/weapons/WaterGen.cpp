/*
 * Fires one piercing bullet each time the spacing has passed, once OnUpgrade has switched the
 * weapon on. StartShooting places the bullet, loads its values and aims it, and only then makes it
 * active. Initialize has to run before the first shot, which reads the host and the aim stored
 * there.
 */
#include "shooter/weapons/WaterGen.h"

#include "shooter/guns/AutoDir.h"
#include "shooter/guns/Bullet.h"
#include "shooter/stage/STGMain.h"
#include "shooter/values/Entity.h"
#include "shooter/weapons/WeaponData.h"
#include "ui/toggles/Swap.h"

namespace kelp {

KELP_COMPONENT(WaterGen);

void WaterGen::Initialize(Entity& h, Ref<AutoDir> aim) {
    host = h;
    gunDir = aim;
    Build(hurtConfig, SingleType::WBHurt);
    Build(timeSpaceConfig, SingleType::WBSpaceTime);
    Build(lifeTimeConfig, SingleType::WBLifeTime);
    Build(flySpeedConfig, SingleType::WBFlySpeed);
}

SingleData WaterGen::GetData(SingleType type) const {
    return RowOf<WaterDataConfig>(excelId).GetData(type);
}

void WaterGen::OnUpgrade(const SkillInfoGroup& group) {
    isEnable = true;
    MechaPart::OnUpgrade(group);
}

void WaterGen::OnUpdate(float dt) {
    // No time gathers while the weapon is off, so the first drop comes a full spacing after the
    // upgrade.
    if (!isEnable) return;
    timeFollow += dt;
    if (timeFollow < static_cast<float>(timeSpaceConfig.Value())) return;
    timeFollow = 0;
    StartShooting();
}

void WaterGen::StartShooting() {
    constexpr int Pierces = 1000;
    Bullet* bullet = STGMain::Instance().CreateBullet(bulletId);
    // The time count is already back at zero, so a shot that gets no bullet is skipped, not
    // retried on the next frame.
    if (!bullet) return;
    bullet->GetTransform().SetPosition(GetTransform().Position());
    LoadBulletState(*bullet);
    bullet->Initialize(gunDir->GetDir(), Pierces, 0);
    bullet->attConfig.attType = AttType::WaterBullet;
    bullet->Object().SetActive(true);
}

void WaterGen::LoadBulletState(Bullet& bullet) const {
    bullet.SetHost(host->id);
    bullet.SetAttConfig(hurtConfig.Value(), 0, 0, 0);
    bullet.moveSpeed = flySpeedConfig.Value();
    bullet.maxMoveDist = lifeTimeConfig.Value();
    if (SwapObject* looks = bullet.Object().Find<SwapObject>()) looks->Set(isSuperWeapon);
}

} // namespace kelp
