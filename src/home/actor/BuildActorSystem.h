#pragma once

#include "core/app/KelpSystem.h"
#include "core/goods/GoodIDs.h"
#include "core/save/PersistenceData.h"
#include "engine/base/Fields.h"

namespace kelp {

/// The saved record of the player's vehicle.
struct BuildActorData {
    /// Saved with named members, where a Vec3 would be a list.
    struct Point {
        KELP_FIELDS(x, y, z)
        float x = 0, y = 0, z = 0;
    };

    KELP_FIELDS(actorPos, actorCarLevel)

    Point actorPos; // where it last came to rest; all zero before the first drive
    int actorCarLevel = 0;
};

/// Keeps where the player's vehicle stands, which model it is, and how much it has ever picked up.
class BuildActorSystem : public KelpSystem {
public:
    void Init() override;

    Vec3 GetActorPos() const { return {ActorData.actorPos.x, ActorData.actorPos.y, ActorData.actorPos.z}; }
    void SetActorPos(Vec3 position);
    int GetCarLevel() const { return ActorData.actorCarLevel; }
    void SetActorCarLevel(int level);
    /// Units a second.
    float GetActorSpeed() const;
    /// For OrbitCamera: it keeps closer to a faster vehicle.
    float GetActorFocusCenterValue() const { return GetCarLevel() > 0 ? 0.95f : 0.85f; }

    /// Counts one pick-up.
    void HandlePickResource(GoodIDs good);
    void SaveActorData() { ActorDataStr.SetValue(ToJsonText(ActorData)); }

    BuildActorData ActorData;
    /// By the number of the goods.
    std::map<int, PersistenceData<int>> PickResourceSumDatas;
    /// With the old level and the new one.
    Event<int, int> OnActorCarLevelChange;
    Event<> PickResourceAction;

private:
    void ReadActorData();

    PersistenceData<std::string> ActorDataStr;
};

} // namespace kelp
