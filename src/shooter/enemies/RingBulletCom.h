#pragma once

#include "engine/scene/Component.h"
#include "shooter/values/Interfaces.h"
#include "shooter/values/Property.h"

namespace kelp {

struct RingBulletData;

/// Fires a full circle of bullets, one after the other, from a child of an enemy. Each ring starts in the direction in
/// which the last one ended.
class RingBulletCom : public Component, public IUpdate {
public:
    /// `excelid` is a row of RingBulletDataConfig; without one it is switched off.
    void Initialize(int excelid);
    void OnUpdate(float delta) override;
    void SetEnable(bool enable);
    bool TryGetData(const RingBulletData*& data) const;

private:
    // Nothing strengthens an enemy.
    static Intensify GetIntensify() { return {}; }
    static Intensify GetEquipIntensify() { return {}; }

    /// Uses up one step of the start delay, if any is left.
    bool IsInDelayState();
    Routine Shooting();

    int excelId = 0;
    int bulletId = 0;
    Vec2 direction{1, 0};
    float timeFollowed = 0; // seconds since the last ring ended
    bool isShooting = false;
    Property bulletHurtConfig, bulletCountConfig, bulletSpeedConfig, timeSpaceConfig, timeDelayConfig, shootDistConfig,
        shootTimeConfig;
};

} // namespace kelp
