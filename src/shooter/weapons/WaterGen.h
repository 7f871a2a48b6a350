#pragma once

#include "shooter/mecha/MechaPart.h"

namespace kelp {

class AutoDir;
class Bullet;

/// Shoots a drop that pierces everything, along the main gun's aim. Its first upgrade switches it on.
class WaterGen : public MechaPart {
public:
    WaterGen() : MechaPart(TalentType::WaterGen) {}

    void Initialize(Entity& h, Ref<AutoDir> aim);
    void OnUpdate(float dt);
    SingleData GetData(SingleType type) const override;
    void OnUpgrade(const SkillInfoGroup& group) override;
    /// Decides the look of later drops.
    void SetSuperWeapon(bool super) { isSuperWeapon = super; }

private:
    void StartShooting();
    void LoadBulletState(Bullet& bullet) const;

    int excelId = 1;
    int bulletId = 400;
    Ref<AutoDir> gunDir;
    bool isEnable = false;
    bool isSuperWeapon = false;
    float timeFollow = 0; // seconds
    Property hurtConfig;
    Property timeSpaceConfig; // seconds between drops
    Property lifeTimeConfig;  // the bullet's maxMoveDist
    Property flySpeedConfig;
};

} // namespace kelp
