#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"

namespace kelp {

// The order is fixed (docs/architecture.md): a system's Init may use only the systems above it.
void App::InitSystem() {
    SystemGroup.RegisterSystem<RemoteControlSystem>();
}

} // namespace kelp
