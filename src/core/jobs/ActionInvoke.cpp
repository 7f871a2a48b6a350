#include "core/jobs/ActionInvoke.h"

namespace kelp {

KELP_COMPONENT(ActionInvoke);

} // namespace kelp
