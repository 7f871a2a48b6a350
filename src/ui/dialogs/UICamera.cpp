/*
 * Registers UICamera as a component; it adds no behaviour to its base.
 */
#include "ui/dialogs/UICamera.h"

#include "engine/render/Camera.h"

namespace kelp {

KELP_COMPONENT(UICamera);

} // namespace kelp
