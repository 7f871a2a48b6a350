#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Starts the stage as soon as the shooter's pools are filled.
class LaunchGame : public Component {
public:
    static bool IsLoading();

private:
    void OnStart() override { StartRoutine(StartDelay()); }
    void OnDisable() override { StopRoutines(); }

    static Routine StartDelay();
};

} // namespace kelp
