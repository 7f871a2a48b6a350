/*
 * Registers the component that holds the reference to the stage's camera.
 */
#include "shooter/stage/InGameCamera.h"

#include "engine/render/Camera.h"

namespace kelp {

KELP_COMPONENT(InGameCamera);

} // namespace kelp
