#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"
#include "shooter/values/Interfaces.h"
#include "shooter/values/Property.h"

namespace kelp {

class AutoDir;
class AutoFire;
class GunPoint;
class Recoil;
class Sound;
struct EntityData;

/// The base of the mecha and the enemies: the fight values of a table row, and a gun if the row has one.
class Entity : public Component, public IAttacked, public IUpdate, public IIdentify {
public:
    KELP_FIELDS(id)

    int GetId() const override { return id; }
    /// Builds every value anew from a row, with the talents and equipment of this moment. Subclasses call it first.
    virtual void Initialize(int excelid);
    virtual void CreateGunComponentWithCheck();
    virtual Vec3 GetMoveDir() const = 0;
    /// Steps the gun.
    void OnUpdate(float delta) override;
    virtual void PlayAnimation(bool play) = 0;

    bool IsLiving() const { return Object().IsActiveSelf(); }

    SingleData GetData(SingleType type) const;
    /// What talents and equipment add; nothing for an enemy.
    Intensify GetIntensify(SingleType type) const;
    Intensify GetEquipIntensify(SingleType type) const;
    /// One of the twenty values below; null for any other type.
    Property* FindProperty(SingleType type);

    /// Shares this entity's values with its gun. `rangeimagename` is in the SpriteList; empty shows no range.
    void InitializeFire(const std::vector<Ref<GunPoint>>& gunpoints, Ref<AutoDir> gundir, const Sound& fireaudo,
                        Ref<Recoil> gunrecoil, const std::string& rangeimagename);
    bool HasConfigGun() const;
    bool HasGun() const { return static_cast<bool>(fireCompnt); }
    int GetBulletId() const;
    /// `cb` follows each volley, until it is cleared or its owner is gone.
    void SetFiringCallback(Owner owner, Action cb);
    void ClearFiringCallback(Owner owner);
    /// The target that the gun last chose.
    bool TryGetGunTargetCahce(Entity*& ett) const;
    /// The reload's progress, from 0 to 1.
    bool TryGetBulletLoadRate(Variate<float>*& val) const;

    int id = 1;      // the template's, in the entity pool
    int excelId = 0; // the table row's
    Ref<AutoFire> fireCompnt;

    Property liveConfig, bulletHurtConfig, shootDistConfig, moveSpeedConfig, shootSpeedConfig, shootRangeConfig,
        bulletCapacityConfig, bulletReloadSpeedConfig, warnShootDistConfig, penetrateConfig, bulletSpeedConfig,
        reductionHurtConfig, burnRateConfig, burnHurtConfig, expAdditionConfig, liveRecoverConfig,
        liveRecoverTimeConfig, beatBackConfig, bulletBounceConfig, touchHurtConfig;

private:
    bool IsMecha() const { return GetEntityType() == EntityType::Mecha; }
    /// Throws DataError when the table lacks it.
    const EntityData& Row() const;
};

} // namespace kelp
