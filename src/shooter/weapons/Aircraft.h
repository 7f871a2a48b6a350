#pragma once

#include "shooter/guns/AutoFire.h"
#include "shooter/weapons/OrbitWeapon.h"

namespace kelp {

/// Escort drones of two kinds that circle the mecha and pick their own targets. Only abilities add drones.
class Aircraft : public OrbitWeapon {
public:
    Aircraft() : OrbitWeapon(TalentType::Aircraft) {}

    void Initialize(Entity& h);
    /// Forgets the drones; their objects stay.
    void Clear();
    void OnUpdate(float dt);

    SingleData GetData(SingleType type) const override { return GetData(type, AircraftType::A); }
    static SingleData GetData(SingleType type, AircraftType kind);
    static int GetBulletId(AircraftType kind);

    using MechaPart::OnUpgrade;
    /// The count and the orbit are shared, and `kind` says which drones a higher count adds. Every other value is
    /// that kind's own.
    void OnUpgrade(const SkillInfoGroup& group, AircraftType kind);
    bool IsLimitFull(SingleType type, AircraftType kind) const;

private:
    /// The gun values that all drones of one kind share.
    struct PropertyGroup {
        PropertyGroup(const Aircraft& owner, AircraftType kind);

        Property shootSpeedConfig, bulletHurtConfig, bulletSpeedConfig, bulletBounceConfig, shootDistConfig,
            penetrateConfig, beatBackConfig, warnShootDistConfig, shootRangeConfig;
        Property burnRateConfig, burnHurtConfig; // always 0
        UpgradableValues values;
    };

    void OnDisable() override { Clear(); }
    void CreateOneBody(AircraftType kind);
    void ShareValues(AutoFire& gun, AircraftType kind);

    std::vector<FireDirGroup> groups; // one for each drone
    std::map<AircraftType, PropertyGroup> propertyGroups;
    Property magazine{10000, 10000}; // of all drones, and refilled each step: they never reload
    Property singleShot{1, 1};       // kind A never fires a fan
};

} // namespace kelp
