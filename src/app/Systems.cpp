/*
 * Creates the user's data and then registers the game's systems with the app, from the account at
 * the top to the ads at the bottom. The position of a line is part of the behaviour here, so a new
 * system goes below each one that its Init uses.
 */
#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"
#include "fight/entry/GameFightSystem.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "fight/talents/TalentSystem.h"
#include "home/actor/BagSystem.h"
#include "home/actor/BuildActorSystem.h"
#include "home/areas/MapAreaSystem.h"
#include "home/flyshop/FlyShopSystem.h"
#include "home/guide/BuildGuideSystem.h"
#include "home/joystick/JoystickSystem.h"
#include "home/level/PlayerLevelSystem.h"
#include "home/offline/OfflineRewardSystem.h"
#include "home/records/BuildingSystem.h"
#include "home/research/PowerSystem.h"
#include "home/research/TechSystem.h"
#include "home/robots/RobotSystem.h"
#include "meta/checkin/CheckInSystem.h"
#include "meta/newplayer/NewPlayerTaskSystem.h"
#include "meta/shop/ShopSystem.h"
#include "meta/tasks/TaskSystem.h"
#include "services/account/LocalUserData.h"
#include "services/account/LocalUserSystem.h"
#include "services/ads/ADSystem.h"
#include "services/rating/RatingSystem.h"

namespace kelp {

// The order is fixed (docs/architecture.md): a system's Init may use only the systems above it.
void App::InitSystem() {
    // Made before the first registration, so that App's LocalUser is already set whatever a system
    // does while it is being registered.
    LocalUser = std::make_shared<LocalUserData>();
    SystemGroup.RegisterSystem<LocalUserSystem>();
    SystemGroup.RegisterSystem<JoystickSystem>();
    SystemGroup.RegisterSystem<BagSystem>();
    // As the fourth in line, this system may use the user, joystick and bag systems in its Init,
    // but not TechSystem just below.
    SystemGroup.RegisterSystem<BuildingSystem>();
    SystemGroup.RegisterSystem<TechSystem>();
    SystemGroup.RegisterSystem<MapAreaSystem>();
    SystemGroup.RegisterSystem<RobotSystem>();
    SystemGroup.RegisterSystem<PowerSystem>();
    SystemGroup.RegisterSystem<BuildGuideSystem>();
    SystemGroup.RegisterSystem<GameFightSystem>();
    SystemGroup.RegisterSystem<FlyShopSystem>();
    SystemGroup.RegisterSystem<BuildActorSystem>();
    SystemGroup.RegisterSystem<TalentSystem>();
    // Stays above ADSystem: HearEvents in Links.cpp subscribes the two to OnRewardedAdWatched in
    // this same order, and moving one means moving the other.
    SystemGroup.RegisterSystem<TaskSystem>();
    // Holds the remote switch that ADMudule::CanShowAutoAD reads, and comes before ADSystem.
    SystemGroup.RegisterSystem<RemoteControlSystem>();
    SystemGroup.RegisterSystem<OfflineRewardSystem>();
    SystemGroup.RegisterSystem<JiJiaLifeSystem>();
    SystemGroup.RegisterSystem<EquipSystem>();
    SystemGroup.RegisterSystem<PlayerLevelSystem>();
    SystemGroup.RegisterSystem<CheckInSystem>();
    SystemGroup.RegisterSystem<NewPlayerTaskSystem>();
    SystemGroup.RegisterSystem<ShopSystem>();
    SystemGroup.RegisterSystem<RatingSystem>();
    SystemGroup.RegisterSystem<ADSystem>();
}

} // namespace kelp
