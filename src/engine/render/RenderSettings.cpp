/*
 * Loads the settings on construction, which the content check brings about through Get.
 */
#include "engine/render/RenderSettings.h"

#include "engine/base/Resources.h"

namespace kelp {

KELP_CONTENT_CHECK(RenderSettings) {
    RenderSettings::Get();
}

RenderSettings::RenderSettings() {
    Resources::Load("settings/Rendering.json", *this);
}

} // namespace kelp
