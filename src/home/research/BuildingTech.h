#pragma once

#include "home/buildings/BuildingSite.h"

namespace kelp {

class TechNeedBuildingLevelInfo;
struct TechData;

/// The Research Lab. Its level-up zone takes the payment for the next research step.
class BuildingTech : public BuildingSite {
public:
    KELP_FIELDS_FROM(BuildingSite, needBuildingLevelInfo)

    void Refresh() override;

private:
    void HandleOnEnable() override;
    void OnBuildingLevelUp(BuildingType type, int index, int oldLevel, int newLevel) override;

    void RefreshResearch();
    void FinishCreateDeliveryResources();
    void OnTechFinish();
    void OnTechFinishShowCameraAnim(const TechData& step);

    Ref<TechNeedBuildingLevelInfo> needBuildingLevelInfo;
};

} // namespace kelp
