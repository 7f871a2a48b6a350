#pragma once

#include "engine/base/Clock.h"

namespace kelp {

/// Whether that many seconds of wall-clock time have passed since `stamp`. If so the stamp becomes now, and what is
/// left over is dropped. A clock that was set back starts the interval again, so that nothing stands still for hours.
inline bool TakeInterval(DateTime& stamp, double seconds) {
    const DateTime now = Clock::Now();
    const bool hasPassed = (now - stamp).TotalSeconds() >= seconds;
    if (hasPassed || now < stamp) stamp = now;
    return hasPassed;
}

} // namespace kelp
