#pragma once

#include "engine/base/Clock.h"

namespace kelp {

/// The player's record at the backend.
struct User {
    bool HasLoginTime() const { return server_time > 0; }
    /// In the device's time zone; the device's present when the backend gave no time.
    DateTime GetLoginTime() const {
        return HasLoginTime() ? DateTime::LocalFromUnix(TimeSpan::FromSeconds(static_cast<double>(server_time) / 1000))
                              : Clock::Now();
    }

    std::int64_t server_time = 0; // of the sign-in, in milliseconds since 1970 UTC
};

} // namespace kelp
