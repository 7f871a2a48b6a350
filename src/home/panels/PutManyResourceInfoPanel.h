#pragma once

#include "home/panels/NeedResourceItem.h"
#include "home/zones/BuildingStoreData.h"

namespace kelp {

/// Lists the inputs of a converter that has several, each with a bar.
class PutManyResourceInfoPanel : public Component {
public:
    KELP_FIELDS(needResourceItems, infoPanelTran)

    void RefreshResourceData(const std::vector<BuildingStoreData>& stores);
    Transform& GetPanelTran() const { return *infoPanelTran; }

private:
    std::vector<Ref<NeedResourceItemWithProgress>> needResourceItems;
    Ref<Transform> infoPanelTran;
};

} // namespace kelp
