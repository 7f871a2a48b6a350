/*
 * Plays the muzzle's flash for a shot, or does nothing when none is set.
 */
#include "shooter/guns/GunPoint.h"

#include "engine/render/Particles.h"

namespace kelp {

KELP_COMPONENT(GunPoint);

void GunPoint::ShowShot() const {
    if (flash) flash->Play();
}

} // namespace kelp
