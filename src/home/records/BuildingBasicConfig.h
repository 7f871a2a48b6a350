#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "core/goods/BuildingType.h"
#include "engine/render/Sprite.h"

namespace kelp {

/// How a kind starts: locked until researched, ready to be built, or built already.
KELP_ENUM(BuildingDefaultState, Null, NeedUnlockAndBuild, OnlyBuild, DefaultShow);

/// One kind of building.
struct BuildingBasicData {
    KELP_FIELDS(IntID, Name, NameTag, Remark, DescribeTag, DefaultState, Order, CreateAnimTime, Icon)

    int ID() const { return static_cast<int>(IntID); }

    BuildingType IntID = BuildingType::Null;
    std::string Name; // for designers
    TextTag NameTag;
    std::string Remark; // for designers
    TextTag DescribeTag;
    BuildingDefaultState DefaultState = BuildingDefaultState::Null;
    int Order = 0;            // its place in the building order; 0 or less is outside it
    float CreateAnimTime = 0; // seconds for which the camera stays on a new building
    Sprite Icon;
};

/// The catalogue of buildings.
class BuildingBasicConfig : public ScriptableConfigGroup<BuildingBasicData, BuildingBasicConfig> {
public:
    KELP_FIELDS(freeYeKeCount)

    /// Throws DataError for a kind without a row.
    const BuildingBasicData& Get(BuildingType type) const;
    bool IsDefaultUnlock(BuildingType type) const;
    /// The kinds that come earlier in the building order.
    std::vector<const BuildingBasicData*> GetBeforeOrderDatas(BuildingType type) const;

    int freeYeKeCount = 0; // blocks in the common store of a new game
};

} // namespace kelp
