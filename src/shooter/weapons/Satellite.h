#pragma once

#include "shooter/guns/AttConfig.h"
#include "shooter/values/Interfaces.h"
#include "shooter/weapons/OrbitWeapon.h"

namespace kelp {

class SwapObject;

/// One blade of the satellite weapon. An enemy that touches it takes its hit.
class SatelliteBullet : public Component, public IAttacking {
public:
    void SetHost(int hostId);
    void SetAttConfig(int basicHurt, int burnHurt, int frozenHurt);
    AttConfig GetAttConfig() const override { return attConfig; }

private:
    void OnWake() override;

    AttConfig attConfig;
};

/// Blades that circle the mecha clockwise.
class Satellite : public OrbitWeapon {
public:
    Satellite() : OrbitWeapon(TalentType::Satellite) {}

    void Initialize(Entity& h, int rowId);
    /// Forgets the blades; their objects stay.
    void Clear();
    void OnUpdate(float dt) { AutoRotating(-dt); }
    SingleData GetData(SingleType type) const override;
    /// Changes the blades' look, one after the other.
    void SetSuperWeapon(bool super);

private:
    void OnDisable() override { Clear(); }
    void OnBodyCountChange(int old, int now);
    void OnBulletHurtChange(int /*old*/, int now) { FreshBulletConfig(now, 0, 0); }
    void FreshBulletConfig(int basicHurt, int burnHurt, int frozenHurt);
    void CreateOneBody();
    Routine ChangeSkins(std::vector<Ref<SwapObject>> skins);

    int id = 0;
    bool isSuperWeapon = false;
    Property touchHurtConfig;
};

} // namespace kelp
