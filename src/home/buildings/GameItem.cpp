#include "home/buildings/GameItem.h"

namespace kelp {

KELP_COMPONENT(GameItem);

} // namespace kelp
