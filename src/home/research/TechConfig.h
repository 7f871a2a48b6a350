#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "engine/render/Sprite.h"
#include "home/records/ResourceInfoData.h"
#include "home/records/UnlockCondition.h"

namespace kelp {

/// Something other than a building that research improves.
struct BuildToolData {
    KELP_FIELDS(IntID, Name, NameTag, Remark, Icon)

    // The rows that the rules know.
    static constexpr int Robots = 1;
    static constexpr int SecondVehicle = 2;
    static constexpr int ThirdVehicle = 3;

    int ID() const { return IntID; }

    int IntID = 0;
    std::string Name; // for designers
    TextTag NameTag;
    std::string Remark; // for designers
    Sprite Icon;
};

/// The robots and the vehicles, as research shows them.
class BuildToolConfig : public ScriptableConfigGroup<BuildToolData, BuildToolConfig> {};

KELP_ENUM(TechType, Tool = 1, Building = 2);

/// What a research step's type and content come to.
enum class TechEffect { None, BuildingCap, VehicleLevel, RobotCount, RobotLevel };

/// One step of research.
struct TechData {
    KELP_FIELDS(IntID, CostResources, Type, TechUnlockCondition, TechUnlockContent, Remark)

    int ID() const { return IntID; }
    TechEffect Effect() const;
    /// Of a Building step.
    BuildingType TargetBuilding() const { return static_cast<BuildingType>(TechUnlockContent.ItemID); }
    Sprite GetUnlockConditionSprite() const;
    Sprite GetUnlockContentSprite() const;
    std::string GetUnlockText() const;

    int IntID = 0;
    std::vector<ResourceInfoData> CostResources;
    TechType Type = TechType::Building;
    UnlockCondition TechUnlockCondition;
    UnlockContent TechUnlockContent;
    std::string Remark; // for designers
};

/// The chain of research, in the order of its IDs.
class TechConfig : public ScriptableConfigGroup<TechData, TechConfig> {
public:
    /// The robots granted by the steps up to and including this one.
    int GetRobotMaxCountWhenUnlockNowID(int techID) const;
};

} // namespace kelp
