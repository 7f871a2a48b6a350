#pragma once

#include "engine/physics/ContactListener.h"
#include "shooter/values/Entity.h"
#include "shooter/values/ExpProperty.h"

namespace kelp {

class Aircraft;
class Animator;
class AutoPicker;
class Body;
class Enemy;
class ExpItem;
class ForceField;
class Invincible;
class LifeItem;
class LiveRecover;
class MechaPart;
class OrientFire;
class Satellite;
class Shield;
class SimpleCamFollow;
class Traneit;
class VenomReceiver;
class WaterGen;
struct AbilityData;
struct SkillInfoGroup;
enum class AircraftType : int;

/// The player's mecha. It walks where the joystick points while its gun and add-on weapons fight by themselves, and
/// grows by the abilities that experience earns. Each object serves one fight.
class Player : public Entity, public ContactListener {
public:
    KELP_FIELDS_FROM(Entity, walkAnimator, gunDir, bodyDir, gunRecoil, gunPoints, entityType)

    void Initialize(int excelid) override;
    void OnUpdate(float delta) override;
    Vec3 GetMoveDir() const override;
    EntityType GetEntityType() const override { return entityType; }
    void PlayAnimation(bool play) override;
    void ClearMoveState();

    // Hits and death
    void OnAttack(const AttConfig& info) override;
    /// Its life has run out: offers a relive, or ends the stage.
    void ReliveFollowCheck();
    void Relive();
    void SetUnbeatable();
    bool IsUnbeatable() const;
    float GetUnbeatableTime() const;
    bool IsShieldEnable() const;
    void SetShieldEnable(bool enbale);
    bool IsShieldBlinking() const;
    void BlinkingShield(float time);

    // Pickups
    void AddExp(const ExpItem& val);
    /// The item's count is points with `add`, otherwise percent of full life.
    void AddLife(const LifeItem& val, bool add);
    void ApplyMagnet();

    // Abilities
    void OnUpgrade(AbilityData& data);
    /// Whether a value can grow no further. `aircraftType` tells which drones are meant.
    bool IsLimitFull(SingleType type, AircraftType aircraftType);
    /// Whether enemies that die burning explode.
    bool IsBurnSuperWeapon() const { return isBurnHurtSuper; }
    void SetBurnSuperWeapon(bool super) { isBurnHurtSuper = super; }

    ExpProperty expConfig;
    Variate<int> currentLevel{1}; // one more than the abilities taken; the level-up screen raises it

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(Collider& other) override;
    void OnCollisionExit(Collider& other) override;
    void OnOneSecond();

    void BindCamera();
    void InitializeParts();
    void InitializeOther();
    void ApplyEquipmentSkills();
    void ProcessGunDir();
    void ProcessMoving(float delta);
    void ApplySkill(const SkillInfoGroup& group, const AbilityData& ability);
    /// The part that has a value, the drones aside; null if none has.
    MechaPart* PartOwning(SingleType type) const;

    Ref<Animator> walkAnimator;
    Ref<AutoDir> gunDir;
    Ref<AutoDir> bodyDir;
    Ref<Recoil> gunRecoil;
    std::vector<Ref<GunPoint>> gunPoints;
    EntityType entityType = EntityType::Mecha;

    Ref<Satellite> satelliteCompnt;
    Ref<Aircraft> aircraftCompnt;
    Ref<OrientFire> orientFireCompnt;
    Ref<Traneit> traneitCompnt;
    Ref<ForceField> forceFieldCompnt;
    Ref<WaterGen> waterGenCompnt;
    Ref<LiveRecover> liveRecoverCompnt;
    Ref<Invincible> invincibleCompnt;
    Ref<AutoPicker> autoPickerCompnt;
    Ref<Shield> shieldCompnt;
    Ref<VenomReceiver> venomReceiverCompnt;
    Ref<Body> rgdBody;
    Ref<SimpleCamFollow> camFollow;

    std::vector<Ref<Enemy>> touchEnemies;
    bool isBurnHurtSuper = false;
};

} // namespace kelp
