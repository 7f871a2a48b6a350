#pragma once

#include "home/buildings/BuildingBase.h"
#include "home/records/ResourceInfoData.h"

namespace kelp {

class NeedResourceInfoPanel;
class Sprite;
struct TechData;

/// A drop zone: collects the goods owed for a building, a level or a research step.
class BuildingDeliveryArea : public BuildingBase {
public:
    KELP_FIELDS_FROM(BuildingBase, needResourceInfoPanel, infoPanelUIPoint)

    /// Asks for these goods; `callBack` runs once, when the last of them is in.
    void InitArea(std::vector<ResourceInfoData> resourceDatas, Action callBack);
    const std::vector<ResourceInfoData>& NeedResources() const { return needResources; }
    /// The goods still owed.
    std::vector<GoodIDs> GetNeedResourceID() const;
    /// What is not owed is lost. `callBack` runs only if this completes the zone, and before the zone's own.
    void DeliveryResource(GoodIDs goodID, int count, const Action& callBack = {});

    void RefreshNeedResourceInfo();
    void RefreshText(const std::string& str);
    void RefreshIcon(const Sprite& sprite);
    void RefreshUnlockInfo(const TechData& techData);

    Event<> onDeliveryCountChanged;

private:
    Ref<NeedResourceInfoPanel> needResourceInfoPanel;
    Ref<Transform> infoPanelUIPoint;

    std::vector<ResourceInfoData> needResources;
    Action onFinishDeliveryAction;
    bool isCollecting = false; // from InitArea until it completes
};

} // namespace kelp
