/*
 * The table needs only its macro, as its class adds nothing.
 */
#include "fight/results/FightTimeDataConfig.h"

namespace kelp {

KELP_TABLE(FightTimeDataConfig);

} // namespace kelp
