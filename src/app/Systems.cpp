#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"
#include "fight/lives/JiJiaLifeSystem.h"

namespace kelp {

// The order is fixed (docs/architecture.md): a system's Init may use only the systems above it.
void App::InitSystem() {
    SystemGroup.RegisterSystem<RemoteControlSystem>();
    SystemGroup.RegisterSystem<JiJiaLifeSystem>();
}

} // namespace kelp
