#include "core/config/Configs.h"

namespace kelp {

KELP_SETTINGS(Configs);

} // namespace kelp
