#pragma once

#include "engine/physics/ContactListener.h"
#include "shooter/values/Entity.h"

namespace kelp {

class Body;
class Burning;
class CreatureView;
class RadialSkill;
class RingBulletCom;
class SkillBase;

/// A creature of the swarm. It chases the mecha, stands still to shoot, and hands itself back to the pool as it dies.
class Enemy : public Entity, public IAttacking, public ContactListener {
public:
    KELP_FIELDS_FROM(Entity, autoDir, gunDir, gunPoints, fixedSkills, view)

    void Initialize(int excelid) override;
    void OnUpdate(float delta) override;
    /// A dead enemy takes no hit.
    void OnAttack(const AttConfig& info) override;
    /// What its touch does.
    AttConfig GetAttConfig() const override;
    Vec3 GetMoveDir() const override;
    EntityType GetEntityType() const override { return EntityType::Enemy; }
    void PlayAnimation(bool /*play*/) override {}

    /// A burn that is on already is neither refreshed nor stacked.
    void AddBurningHurt(int hurt);
    /// True if it was burning.
    bool ClearBurningHurt();
    void ClearBurningHurtCb() { ClearBurningHurt(); }

    bool IsBoss() const { return isBoss; }
    bool IsForbiddenMoving();
    void ClearMoveState();
    /// Counts as a kill and goes, without drops, effects or statistics.
    void SetDeathState();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void AddSkill(int kind);
    void Chase(float delta);
    void Die(const AttConfig& blow);

    Ref<AutoDir> autoDir; // the body's heading
    Ref<AutoDir> gunDir;
    std::vector<Ref<GunPoint>> gunPoints;
    std::vector<int> fixedSkills; // rows of FixedSkillDataConfig
    Ref<CreatureView> view;

    std::vector<Ref<SkillBase>> skillCompnts;
    Ref<RadialSkill> radialSkill;
    Ref<RingBulletCom> ringBulletCompnt;
    Ref<Burning> burningCompnt;
    Ref<Entity> targetEtt;
    Ref<Body> rgdBody;
    bool isBoss = false;
};

} // namespace kelp
