/*
 * Works out from a research step's type and content what the step grants, and picks the icons and
 * the text that show it.
 */
#include "home/research/TechConfig.h"

#include "home/records/BuildingBasicConfig.h"

namespace kelp {

KELP_TABLE(BuildToolConfig);
KELP_TABLE(TechConfig);

TechEffect TechData::Effect() const {
    const bool isLevel = TechUnlockContent.Type == UnlockType::Level;
    // Decided before the switch, because a Building step's ItemID is a building type. One with the
    // value 1 would otherwise be taken for the robots' row.
    if (Type == TechType::Building) return isLevel ? TechEffect::BuildingCap : TechEffect::None;
    switch (TechUnlockContent.ItemID) {
        case BuildToolData::Robots: return isLevel ? TechEffect::RobotLevel : TechEffect::RobotCount;
        case BuildToolData::SecondVehicle:
        case BuildToolData::ThirdVehicle: return isLevel ? TechEffect::VehicleLevel : TechEffect::None;
        default: return TechEffect::None;
    }
}

Sprite TechData::GetUnlockConditionSprite() const {
    return BuildingBasicConfig::Instance().Get(TechUnlockCondition.BuildingID).Icon;
}

Sprite TechData::GetUnlockContentSprite() const {
    if (Type == TechType::Building) return BuildingBasicConfig::Instance().Get(TargetBuilding()).Icon;
    const BuildToolData* tool = BuildToolConfig::Instance().GetConfigByID(TechUnlockContent.ItemID);
    // A content ID without a row gives an empty sprite.
    return tool ? tool->Icon : Sprite();
}

std::string TechData::GetUnlockText() const {
    // A value of 3 reads "LV 3" for a level and "+ 3" for anything else.
    return Format(TechUnlockContent.Type == UnlockType::Level ? "LV {0}" : "+ {0}", TechUnlockContent.Value);
}

int TechConfig::GetRobotMaxCountWhenUnlockNowID(int techID) const {
    // Counts steps and ignores their values: if steps 2, 5 and 9 grant robots, ID 5 gives 2 and ID
    // 9 gives 3.
    return static_cast<int>(std::ranges::count_if(All(), [techID](const TechData& step) {
        return step.IntID <= techID && step.Effect() == TechEffect::RobotCount;
    }));
}

} // namespace kelp
