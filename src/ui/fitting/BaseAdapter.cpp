/*
 * Fills in what the adapter template leaves open: how a range is tested against the screen, and
 * what a matching entry sets, the camera's size or the object's scale.
 */
#include "ui/fitting/BaseAdapter.h"

#include "core/helpers/Utils.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(CameraAdapter);
KELP_COMPONENT(ObjectAdapter);

bool AdapterConfig::IsMatched() const {
    return Utils::IsRatioRange(minRatio, maxRatio);
}

void CameraAdapter::ApplyConfig(const CameraAdapterConfig& config) {
    Object().Get<Camera>().orthographicSize = config.orthographicSize;
}

void ObjectAdapter::ApplyConfig(const ObjectAdapterConfig& config) {
    GetTransform().SetLocalScale(config.scale);
}

} // namespace kelp
