#include "fight/talents/TalentUpDataConfig.h"

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "fight/talents/TalentSystem.h"

namespace kelp {

KELP_TABLE(TalentUpDataConfig);

// A missing layer is never completed, so it would bar all those above it.
KELP_CONTENT_CHECK(TalentLayers) {
    int layer = 0;
    for (const TalentUpData& node : TalentUpDataConfig::Instance().All()) {
        if (node.upLayer != std::max(layer, 1) && node.upLayer != layer + 1)
            ReportFault(Format("tables/TalentUpDataConfig.json: node {0}: layers must count up from 1", node.id));
        layer = node.upLayer;
    }
}

void TalentUpData::Unlocking() {
    hasUnlock.SetValue(true);
    GetSystem<TalentSystem>().UpgradeLayerWithCheck();
}

void TalentUpDataConfig::Initialize() {
    for (TalentUpData& node : All()) node.Initialize();
}

} // namespace kelp
