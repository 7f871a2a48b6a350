#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/RunState.h"

namespace kelp {

KELP_ENUM(HapticImpact, Light, Medium, Heavy);

/// Stands in for a phone's vibration motor. A desktop has none, so each request becomes a log line.
class Haptics {
public:
    static Haptics& Current() { return PerRun<Haptics>(); }

    /// Keeps the motor ready, for phones that would otherwise answer late.
    void Initialize();
    void Release();
    void Impact(HapticImpact impact);

    Event<HapticImpact> OnImpact;
};

} // namespace kelp
