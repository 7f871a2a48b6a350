/*
 * Applies KELP_TABLE once to each of the seven weapon table types that the header declares.
 */
#include "shooter/weapons/WeaponData.h"

namespace kelp {

KELP_TABLE(AircraftDataConfig);
KELP_TABLE(OrientFireDataConfig);
KELP_TABLE(BallYoyoDataConfig);
KELP_TABLE(SatelliteDataConfig);
KELP_TABLE(TraneitDataConfig);
KELP_TABLE(WaterDataConfig);
KELP_TABLE(ForceFieldDataConfig);

} // namespace kelp
