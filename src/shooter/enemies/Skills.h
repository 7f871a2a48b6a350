#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "shooter/enemies/SkillShot.h"
#include "shooter/values/Interfaces.h"

namespace kelp {

class AutoDir;
class Entity;
class GunPoint;
class Laser;
struct FixedSkillData;

/// A timed attack on a child of an enemy, stepped by it. Without a row in FixedSkillDataConfig it never acts.
class SkillBase : public Component, public IUpdate {
public:
    /// For each life of its host; the start delay begins again.
    virtual void Initialize(Entity& hst);
    virtual int GetId() const = 0;

    void SetHostDir(Ref<AutoDir> ad) { autoDirReference = ad; }
    /// A muzzle is listed once, however often it is added.
    void AddGun(Ref<GunPoint> gp);
    void AddGuns(const std::vector<Ref<GunPoint>>& gps);
    Vec2 GetGunDir() const;

protected:
    void OnWake() override;

    /// Counts on, and starts again from 0 when that many milliseconds are full.
    bool HasWaited(int milliseconds, float delta);
    /// Whether a shooting skill is to be used in this step.
    bool IsDue(float delta);
    /// With the host's values of this moment.
    SkillShot ShotOf(int bulletId) const;

    Ref<Entity> host;
    std::vector<Ref<GunPoint>> gunPoints;
    const FixedSkillData* fixedSkillData = nullptr;

private:
    Routine StartDelayCounter();

    Ref<AutoDir> autoDirReference;
    bool isInDelayStage = true;
    float followingTime = 0; // milliseconds
};

/// A fan of fireballs from every muzzle.
class FireBallSkill : public SkillBase {
public:
    static constexpr int Id = 1;

    int GetId() const override { return Id; }
    void OnUpdate(float delta) override;
    void Shooting(Vec2 dir);
};

/// One bullet from every muzzle, each in a direction of its own.
class BarrageSkill : public SkillBase {
public:
    static constexpr int Id = 2;

    int GetId() const override { return Id; }
    void OnUpdate(float delta) override;
    void Shooting(Vec2 dir);
};

/// A laser along the host's heading, off and on by turns. It has no start delay, and a reused enemy takes the cycle up
/// where it stopped.
class RadialSkill : public SkillBase {
public:
    static constexpr int Id = 3;

    int GetId() const override { return Id; }
    void Initialize(Entity& hst) override;
    void OnUpdate(float delta) override;
    bool IsLaserEnable() const;
    void EnableLaser(bool enable);

private:
    void OnWake() override;

    Ref<Laser> laser;
};

} // namespace kelp
