#pragma once

namespace kelp {

/// What the game can tell the physics as a whole.
struct Physics {
    /// While it does not run, bodies stand still, keeping their velocities, and no contact is found. It starts running.
    static void SetRunning(bool running);
};

} // namespace kelp
