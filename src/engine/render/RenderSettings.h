#pragma once

#include "engine/base/Fields.h"
#include "engine/base/RunState.h"

namespace kelp {

/// The contents of data/settings/Rendering.json.
struct RenderSettings {
    KELP_FIELDS(sortingLayers, colors)

    static const RenderSettings& Get() { return PerRun<RenderSettings>(); }
    RenderSettings();

    std::vector<std::string> sortingLayers; // from back to front
    std::map<std::string, Color> colors;    // that every model can name
};

} // namespace kelp
