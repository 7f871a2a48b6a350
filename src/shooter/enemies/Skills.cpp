/*
 * Turns the timings of an enemy's FixedSkillData row into attacks. OnWake fetches the row,
 * Initialize binds the host and starts the delay, and OnUpdate feeds a timer that fires the two
 * shooting skills through IsDue. These take a SkillShot with the host's present values and send it
 * from the listed muzzles. The laser skill leaves host and delay alone and uses the same timer for
 * both its lit and its dark phase.
 */
#include "shooter/enemies/Skills.h"

#include "core/audio/AudioClipHelper.h"
#include "engine/base/Random.h"
#include "shooter/effects/GamePool.h"
#include "shooter/enemies/SkillData.h"
#include "shooter/guns/AutoDir.h"
#include "shooter/guns/DirectDir.h"
#include "shooter/guns/GunPoint.h"
#include "shooter/hazards/Laser.h"
#include "shooter/values/Entity.h"

namespace kelp {
namespace {

constexpr float MillisecondsInSecond = 1000;
constexpr int FireBallBulletId = 2000;
constexpr int BarrageBulletId = 2001;
constexpr int trajectory = 35; // degrees between two fireballs
constexpr int FullCircle = 360;
constexpr int LaserHurtRate = 500; // milliseconds between two hits

} // namespace

void SkillBase::OnWake() {
    fixedSkillData = FixedSkillDataConfig::Instance().GetConfigByID(GetId());
}

void SkillBase::Initialize(Entity& hst) {
    host = hst;
    isInDelayStage = true;
    // A counter left from the host's earlier life would otherwise end the new delay too soon.
    StopRoutines();
    if (fixedSkillData) StartRoutine(StartDelayCounter());
}

Routine SkillBase::StartDelayCounter() {
    // A delayTime of 1500 waits 1.5 seconds; 0 clears the flag without a wait.
    const float delay = static_cast<float>(fixedSkillData->delayTime) / MillisecondsInSecond;
    if (delay > 0) co_yield Wait::Seconds(delay);
    isInDelayStage = false;
}

void SkillBase::AddGun(Ref<GunPoint> gp) {
    if (std::ranges::count(gunPoints, gp) == 0) gunPoints.push_back(gp);
}

void SkillBase::AddGuns(const std::vector<Ref<GunPoint>>& gps) {
    for (const Ref<GunPoint>& gp : gps) AddGun(gp);
}

Vec2 SkillBase::GetGunDir() const {
    return autoDirReference ? autoDirReference->GetDir() : GetTransform().Right();
}

bool SkillBase::HasWaited(int milliseconds, float delta) {
    followingTime += delta * MillisecondsInSecond;
    // What goes beyond the limit is dropped: with 1000 to wait, a step that brings the count to
    // 1016 restarts it at 0, not 16.
    if (followingTime < static_cast<float>(milliseconds)) return false;
    followingTime = 0;
    return true;
}

bool SkillBase::IsDue(float delta) {
    // The flag is tested first for two reasons: no time is counted during the delay, and without a
    // row it stays true, which keeps the null fixedSkillData from being read.
    return !isInDelayStage && HasWaited(fixedSkillData->spaceTime, delta);
}

SkillShot SkillBase::ShotOf(int bulletId) const {
    return {bulletId, host->id, host->bulletHurtConfig.Value(), host->bulletSpeedConfig.Value(),
            host->shootDistConfig.Value()};
}

void FireBallSkill::OnUpdate(float delta) {
    if (IsDue(delta)) Shooting(GetGunDir());
}

void FireBallSkill::Shooting(Vec2 dir) {
    const SkillShot shot = ShotOf(FireBallBulletId);
    // A range of 0 or less still shoots one fireball from each muzzle.
    const int count = std::max(host->shootRangeConfig.Value(), 1);
    for (const Ref<GunPoint>& muzzle : gunPoints)
        for (int i = 0; i < count; ++i)
            shot.SingleShoot(muzzle->GetTransform().Position(), FanDirection(dir, i, count, trajectory));
    AudioClipHelper::Instance().PlayBossFireBallSkill();
}

void BarrageSkill::OnUpdate(float delta) {
    if (IsDue(delta)) Shooting(GetGunDir());
}

void BarrageSkill::Shooting(Vec2 dir) {
    const SkillShot shot = ShotOf(BarrageBulletId);
    for (const Ref<GunPoint>& muzzle : gunPoints)
        shot.SingleShoot(muzzle->GetTransform().Position(),
                         Turned(dir, static_cast<float>(Random::Range(0, FullCircle))));
    AudioClipHelper::Instance().PlayBossBarrageSkill();
}

void RadialSkill::OnWake() {
    SkillBase::OnWake();
    SceneObject* beam = GamePool::Instance().Create("Laser");
    if (!beam) return;
    laser = beam->Get<Laser>();
    beam->GetTransform().SetParent(&GetTransform(), Keep::Local);
    EnableLaser(false);
}

void RadialSkill::Initialize(Entity& hst) {
    // The base is not called, so host stays unset and this skill must not use ShotOf, which reads
    // it.
    if (!laser) return;
    laser->SetHurt(hst.bulletHurtConfig.Value());
    laser->SetHurtRate(LaserHurtRate);
    laser->SetPlayerFriendly(false);
}

void RadialSkill::OnUpdate(float delta) {
    if (!laser || !fixedSkillData) return;
    GetTransform().SetRight(Vec3(GetGunDir(), 0));
    // The beam's active state is the phase. With a spaceTime of 3000 and a stayTime of 2000 it is
    // dark for 3 seconds, then lit for 2.
    if (IsLaserEnable()) {
        laser->OnUpdate(delta);
        if (HasWaited(fixedSkillData->stayTime, delta)) EnableLaser(false);
    } else if (HasWaited(fixedSkillData->spaceTime, delta)) {
        EnableLaser(true);
        AudioClipHelper::Instance().PlayBossRadialSkill();
    }
}

bool RadialSkill::IsLaserEnable() const {
    return laser && laser->Object().IsActiveSelf();
}

void RadialSkill::EnableLaser(bool enable) {
    if (laser) laser->Object().SetActive(enable);
}

} // namespace kelp
