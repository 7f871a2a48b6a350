#pragma once

#include "core/goods/BuildingType.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

class LineView;

/// The power line of one panel or plant.
struct TYNLinePointData {
    KELP_FIELDS(buildingType, index, lineRenderer, animLightPoint, linePoints)

    std::vector<Vec3> GetPoints() const;
    float GetPointsLength() const;
    bool CanShow() const;
    /// Sends the light along the line, again and again for as long as the light exists.
    void ShowLightPointAnim();

    BuildingType buildingType = BuildingType::Null;
    int index = 0;
    Ref<LineView> lineRenderer;
    Ref<Transform> animLightPoint; // may be empty
    std::vector<Ref<Transform>> linePoints;
    bool animShowing = false;
};

/// Draws the power lines of the panels and plants that are built.
class TYNLineManager : public Component {
public:
    KELP_FIELDS(linePointDatas)

private:
    void OnEnable() override;
    void OnStart() override;

    void InitLines();
    void RefreshLines();
    void OnBuildingLevelUp(BuildingType type);

    std::vector<TYNLinePointData> linePointDatas;
};

} // namespace kelp
