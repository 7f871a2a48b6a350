/*
 * Creates the persistent base objects unless App's flag says they are loaded. The base root raises
 * that flag as it wakes, so a later check creates nothing.
 */
#include "core/app/BasicCheck.h"

#include "core/app/App.h"
#include "engine/scene/Templates.h"

namespace kelp {

KELP_COMPONENT(BasicCheck);
KELP_COMPONENT(BasicComponent);
KELP_COMPONENT(AppStarter);
KELP_COMPONENT(SceneNodeId);

void BasicCheck::OnWake() {
    if (!App::Instance().IsBasicComponentLoaded)
        Instantiate(Templates::Get(BasicComponentPath)).GetTransform().SetPosition(Vec3(0));
    Object().KeepAcrossScenes();
}

void BasicComponent::OnWake() {
    Object().KeepAcrossScenes();
    App::Instance().IsBasicComponentLoaded = true;
}

} // namespace kelp
