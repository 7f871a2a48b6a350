/*
 * Hands the switch to the run's PhysicsWorld, whose Step reads it.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace kelp {

void Physics::SetRunning(bool running) {
    PerRun<PhysicsWorld>().isRunning = running;
}

} // namespace kelp
