#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kelp {

/// Shakes a camera briefly, and puts it back exactly where it was.
class CameraShake : public Component {
public:
    KELP_FIELDS(cameraTran)

    /// Ends a shake in progress first. Without `cameraTran` the handle names nothing.
    Tween Shake();

private:
    void ResetCamera();

    Ref<Transform> cameraTran;

    Vec3 basicPos{0};
    Tween shake;
};

} // namespace kelp
