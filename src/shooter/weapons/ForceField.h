#pragma once

#include "shooter/mecha/MechaPart.h"

namespace kelp {

/// Sends out pulses that hurt everything near the mecha. Its first upgrade switches it on.
class ForceField : public MechaPart {
public:
    ForceField() : MechaPart(TalentType::ForceField) {}

    void Initialize(Entity& h);
    void OnUpdate(float dt);
    SingleData GetData(SingleType type) const override;
    void OnUpgrade(const SkillInfoGroup& group) override;

private:
    void StartForce();

    int excelId = 1;
    bool isEnable = false;
    float timeFollow = 0; // milliseconds
    Property hurtConfig;
    Property timeSpaceConfig; // milliseconds between pulses
    Property rangeConfig;     // hundredths of the pulse's scale
};

} // namespace kelp
