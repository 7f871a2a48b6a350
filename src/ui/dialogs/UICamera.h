#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

class Camera;

/// Holds the camera that screens are drawn and touched through.
class UICamera : public ComponentSingleton<UICamera> {
public:
    KELP_FIELDS(Camera)

    Ref<kelp::Camera> Camera;
};

} // namespace kelp
