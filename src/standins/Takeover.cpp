/*
 * Stops game time when a covering screen wakes and restores the earlier scale on Close.
 */
#include "standins/Takeover.h"

#include "engine/scene/SceneObject.h"

namespace kelp {

void Takeover::OnWake() {
    Object().KeepAcrossScenes();
    scaleBefore = Time::Scale();
    Time::SetScale(0);
}

void Takeover::Close() {
    Time::SetScale(scaleBefore);
    Object().SetActive(false);
    Object().Destroy();
}

} // namespace kelp
