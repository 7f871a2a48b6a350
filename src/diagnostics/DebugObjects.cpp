/*
 * Deactivates its object at the start unless the configuration asks for debug objects.
 */
#include "diagnostics/DebugObjects.h"

#include "core/config/GameConfig.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(DebugObjects);

void DebugObjects::OnStart() {
    if (!GameConfig::Instance().DebugObjectsOpen) Object().SetActive(false);
}

} // namespace kelp
