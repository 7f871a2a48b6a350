/*
 * Sets up the mecha and enemy tables, where Entity finds its row.
 */
#include "shooter/values/EntityData.h"

namespace kelp {

KELP_TABLE(MechaDataConfig);
KELP_TABLE(EnemyDataConfig);

} // namespace kelp
