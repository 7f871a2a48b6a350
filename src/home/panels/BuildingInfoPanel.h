#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

struct BuildingData;
class Text;

/// The level label that floats over a building.
class BuildingInfoPanel : public Component {
public:
    KELP_FIELDS(infoPanelTran, infoText)

    void RefreshData(Transform& targetTran, const BuildingData& buildingData);
    void RefreshPos(Vec3 pos);

private:
    void OnLateFrame() override;

    Ref<Transform> infoPanelTran;
    Ref<Text> infoText;
    Ref<Transform> targetBuilding;
};

} // namespace kelp
