#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

class Camera;

/// Names the camera that shows the stage.
class InGameCamera : public ComponentSingleton<InGameCamera> {
public:
    KELP_FIELDS(mainCamera)

    Ref<Camera> mainCamera;
};

} // namespace kelp
