/*
 * Times and fires an enemy's rings of bullets from a table row. OnUpdate first uses up the start
 * delay, then counts seconds, and starts the Shooting routine when the interval is full.
 * `isShooting` holds the count back until the routine has fired its last bullet, so rings never
 * overlap.
 */
#include "shooter/enemies/RingBulletCom.h"

#include "engine/scene/SceneObject.h"
#include "shooter/enemies/SkillData.h"
#include "shooter/enemies/SkillShot.h"
#include "shooter/guns/AttConfig.h"
#include "shooter/guns/DirectDir.h"
#include "shooter/stage/GameManager.h"

namespace kelp {

void RingBulletCom::SetEnable(bool enable) {
    Object().SetActive(enable);
}

bool RingBulletCom::TryGetData(const RingBulletData*& data) const {
    data = RingBulletDataConfig::Instance().GetConfigByID(excelId);
    return data != nullptr;
}

void RingBulletCom::Initialize(int excelid) {
    excelId = excelid;
    const RingBulletData* row = nullptr;
    SetEnable(TryGetData(row));
    if (!row) return;
    // A ring cut short never reaches the end of Shooting, so the flag is cleared here, or a reused
    // enemy would not fire again.
    isShooting = false;
    timeFollowed = 0;
    bulletId = row->bulletId;
    const auto valueOf = [](SingleData data) { return Property(data, GetIntensify(), GetEquipIntensify()); };
    bulletHurtConfig = valueOf(row->bulletHurtData);
    bulletCountConfig = valueOf(row->bulletCountData);
    bulletSpeedConfig = valueOf(row->bulletSpeedData);
    timeSpaceConfig = valueOf(row->timeSpaceData);
    timeDelayConfig = valueOf(row->timeDelayData);
    shootDistConfig = valueOf(row->shootDistData);
    shootTimeConfig = valueOf(row->shootTimeData);
}

bool RingBulletCom::IsInDelayState() {
    // The delay is counted in calls, not seconds: a value of 3 swallows three updates, and the
    // fourth starts the clock.
    if (timeDelayConfig.Value() < 1) return false;
    timeDelayConfig.Cost(1);
    return true;
}

void RingBulletCom::OnUpdate(float delta) {
    // The delay check comes last because it uses up a step, which must not happen while the ring
    // is switched off.
    if (!IsActive() || isShooting || IsInDelayState()) return;
    timeFollowed += delta;
    if (timeFollowed < static_cast<float>(timeSpaceConfig.Value())) return;
    isShooting = true;
    timeFollowed = 0;
    StartRoutine(Shooting());
}

Routine RingBulletCom::Shooting() {
    constexpr float FullCircle = 360, MillisecondsInSecond = 1000;
    // Damage, speed and distance are fixed for the whole ring, while the position is read anew for
    // each bullet.
    const SkillShot shot{bulletId, AttConfig::Nobody, bulletHurtConfig.Value(), bulletSpeedConfig.Value(),
                         shootDistConfig.Value()};
    const int count = bulletCountConfig.Value();
    // The first bullet leaves without a turn or a wait, so a count of 1 or less still fires one. A
    // count of 4 then turns 90 degrees three times.
    shot.SingleShoot(GetTransform().Position(), direction);
    for (int fired = 1; fired < count; ++fired) {
        co_yield Wait::Seconds(static_cast<float>(shootTimeConfig.Value()) / MillisecondsInSecond);
        while (!GameManager::Instance().IsPlaying()) co_yield Wait::Frame(); // or the rest would leave all at once
        direction = Normalized(Turned(direction, FullCircle / static_cast<float>(count)));
        shot.SingleShoot(GetTransform().Position(), direction);
    }
    isShooting = false;
}

} // namespace kelp
