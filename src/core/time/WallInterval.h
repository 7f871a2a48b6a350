#pragma once

#include "engine/base/Clock.h"

namespace kelp {

/// Paces something that is asked every frame but should happen only every so often, by the wall clock.
class WallInterval {
public:
    explicit WallInterval(double seconds) : seconds(seconds) {}

    void Restart() { lastCheckTime = Clock::Now(); }
    /// Starts the next interval when it answers true. A clock that was set back ends the interval too.
    bool HasPassed() {
        const double passed = (Clock::Now() - lastCheckTime).TotalSeconds();
        if (passed >= 0 && passed < seconds) return false;
        Restart();
        return true;
    }

private:
    double seconds;
    DateTime lastCheckTime = Clock::Now();
};

} // namespace kelp
