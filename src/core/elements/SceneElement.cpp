/*
 * Brings the listed elements into the registry in three passes when the config wakes, and
 * unregisters them when it is destroyed.
 */
#include "core/elements/SceneElement.h"

#include "core/elements/SceneElementManager.h"

namespace kelp {

KELP_COMPONENT(SceneElementConfig);
KELP_COMPONENT(MonitorSceneElement);

void SceneElementConfig::OnWake() {
    SceneElementManager& manager = SceneElementManager::Instance();
    for (const auto& element : _elements) manager.TryAddElementToDictioinary(*element);
    for (const auto& element : _elements) manager.InjectDependencies(element);
    for (const auto& element : _elements) element->Init({});
}

void SceneElementConfig::OnDestroy() {
    // An element may be destroyed before its config, which leaves a null Ref here.
    for (const auto& element : _elements)
        if (element) SceneElementManager::Instance().UnregisterElement(*element);
}

} // namespace kelp
