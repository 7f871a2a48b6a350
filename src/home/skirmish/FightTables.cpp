/*
 * Defines the skirmish tables for enemies and for levels.
 */
#include "home/skirmish/FightTables.h"

namespace kelp {

KELP_TABLE(FightEnemyConfig);
KELP_TABLE(FightLevelConfig);

} // namespace kelp
