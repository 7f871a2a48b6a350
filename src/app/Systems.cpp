#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"
#include "fight/entry/GameFightSystem.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "fight/talents/TalentSystem.h"
#include "home/actor/BagSystem.h"
#include "home/actor/BuildActorSystem.h"
#include "home/areas/MapAreaSystem.h"
#include "home/joystick/JoystickSystem.h"
#include "home/records/BuildingSystem.h"
#include "home/research/PowerSystem.h"
#include "home/research/TechSystem.h"
#include "home/robots/RobotSystem.h"
#include "meta/tasks/TaskSystem.h"

namespace kelp {

// The order is fixed (docs/architecture.md): a system's Init may use only the systems above it.
void App::InitSystem() {
    SystemGroup.RegisterSystem<JoystickSystem>();
    SystemGroup.RegisterSystem<BagSystem>();
    SystemGroup.RegisterSystem<BuildingSystem>();
    SystemGroup.RegisterSystem<TechSystem>();
    SystemGroup.RegisterSystem<MapAreaSystem>();
    SystemGroup.RegisterSystem<RobotSystem>();
    SystemGroup.RegisterSystem<PowerSystem>();
    SystemGroup.RegisterSystem<GameFightSystem>();
    SystemGroup.RegisterSystem<BuildActorSystem>();
    SystemGroup.RegisterSystem<TalentSystem>();
    SystemGroup.RegisterSystem<TaskSystem>();
    SystemGroup.RegisterSystem<RemoteControlSystem>();
    SystemGroup.RegisterSystem<JiJiaLifeSystem>();
    SystemGroup.RegisterSystem<EquipSystem>();
}

} // namespace kelp
