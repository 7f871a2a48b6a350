#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "engine/render/Sprite.h"

namespace kelp {

KELP_ENUM(BuildGuideConditionType, None, BuildingLevelUp, AreaUnlock);
KELP_ENUM(BuildGuideTargetType, None, Building, Area);
/// A detailed step fades in several pictures; a simple one has a picture and a title.
KELP_ENUM(BuildGuideType, Detail = 1, Simple = 2);

/// What a step of the guide waits for.
struct BuildGuideConditionData {
    KELP_FIELDS(type, id, value)

    // The values of an AreaUnlock.
    static constexpr int GateShowing = 0;
    static constexpr int AreaOpen = 1;

    BuildGuideConditionType type = BuildGuideConditionType::None;
    int id = 0;    // a BuildingType number, or an area
    int value = 0; // for a building, its level
};

/// Where the camera goes once a step is confirmed.
struct BuildGuideTargetData {
    KELP_FIELDS(type, id)

    BuildGuideTargetType type = BuildGuideTargetType::None;
    int id = 0; // for a building, its BuildingType number
};

/// One step of the guide.
struct BuildGuideData {
    KELP_FIELDS(intID, conditionData, targetData, guideType, guideImgPath, guideImgNames, guideImgs, allDes, allDesTags,
                titleTag, remark)

    int ID() const { return intID; }
    std::string GetTitleStr() const;
    /// The texts from the first up to and including that one, joined.
    std::string GetDesSumByIndex(int index) const;
    /// `allDes` decides how many texts there are, also when the tags supply them.
    std::string GetAllDesStr() const { return GetDesSumByIndex(static_cast<int>(allDes.size()) - 1); }

    int intID = 0;
    BuildGuideConditionData conditionData;
    BuildGuideTargetData targetData;
    BuildGuideType guideType = BuildGuideType::Simple;
    std::string guideImgPath;               // for designers
    std::vector<std::string> guideImgNames; // for designers
    std::vector<Sprite> guideImgs;
    std::vector<std::string> allDes; // one for each picture; shown only without tags
    std::vector<TextTag> allDesTags;
    TextTag titleTag;   // of a simple step
    std::string remark; // for designers
};

/// The steps of the guide, shown in the order of their IDs.
class BuildGuideConfig : public ScriptableConfigGroup<BuildGuideData, BuildGuideConfig> {};

} // namespace kelp
