/*
 * Copies the settings of the last light that the roster visits, or the defaults when there is
 * none, and gives the direction unit length.
 */
#include "engine/render/Light.h"

#include "engine/base/RunState.h"

namespace kelp {

KELP_COMPONENT(Light);

Lighting Light::Current() {
    Lighting current;
    PerRun<Roster<Light>>().ForEach([&](const Light& light) { current = light; });
    current.direction = glm::normalize(current.direction);
    return current;
}

void Light::OnEnable() {
    PerRun<Roster<Light>>().Join(seat, *this);
}

} // namespace kelp
