#pragma once

#include "engine/base/Math.h"
#include "shooter/mecha/MechaPart.h"

namespace kelp {

class Enemy;

/// Calls volleys of lightning down on the enemies in view.
class Traneit : public MechaPart {
public:
    Traneit() : MechaPart(TalentType::Traneit) {}

    void Initialize(Entity& h);
    void OnUpdate(float dt);
    SingleData GetData(SingleType type) const override;
    /// Counts one volley of the main gun towards an extra strike.
    void OnSuperWeapon();
    /// Near an enemy in view, or anywhere in view when there is none.
    Vec2 RandomPosition();

private:
    void StartLightings();
    Routine SyncLighting();
    void SingleLighting();

    int excelId = 1;
    float timeFollow = 0;      // seconds
    int superWeaponFollow = 0; // volleys of the main gun
    Property hurtConfig;
    Property timeSpaceConfig;        // seconds between volleys
    Property shootCountConfig;       // strikes in a volley
    Property perCountConfig;         // volleys of the main gun for each extra strike
    std::vector<Vec2> enemiesCacahe; // where the enemies in view stand; kept only for its memory
};

} // namespace kelp
