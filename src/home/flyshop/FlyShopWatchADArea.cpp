/*
 * Turns a rover resting on the button into a claim. While it stays on the button, the cube is
 * pressed and tinted; once it is idle it gets paused, and the claim follows at once if free,
 * otherwise after a watched ad. Leaving, claiming and being enabled again all raise the cube.
 */
#include "home/flyshop/FlyShopWatchADArea.h"

#include "core/ads/ADMudule.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelView.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "home/actor/GameActor.h"
#include "home/flyshop/BuildingJLSD.h"
#include "home/flyshop/FlyShopSystem.h"

namespace kelp {

KELP_COMPONENT(FlyShopWatchADArea);

namespace {

constexpr float PressedHeight = -0.5f;
constexpr float PressTime = 0.2f; // seconds

} // namespace

void FlyShopWatchADArea::HandleAwake() {
    // The released position, read before any press moves the cube; ExitCubeBtn and ResetCubeBtn
    // bring it back here.
    watchADCubeBasicPos = watchADCubeBtn->GetTransform().LocalPosition();
}

void FlyShopWatchADArea::HandleOnEnable() {
    ResetCubeBtn(); // the shop may have left with the rover still on the button
    RefreshCubeMaterial(true);
}

void FlyShopWatchADArea::RefreshCubeMaterial(bool normal) {
    if (GetSystem<FlyShopSystem>().IsFree())
        watchADCubeBtn->color = normal ? normalFreeMaterial : pressFreeMaterial;
    else
        watchADCubeBtn->color = normal ? normalMaterial : pressMaterial;
}

void FlyShopWatchADArea::OnTriggerStay(Collider& other) {
    GameActor* actor = other.Object().Find<GameActor>();
    if (!actor || !actor->IsOn(*this)) return; // it may be on the store beside the button
    RefreshCubeMaterial(false);
    // Contact is reported again and again, and without the flag each report would start the press
    // anew.
    if (!cubeBtnPress) PressCubeBtn();
    if (actor->ActorState != ActorAnimState::Idle) return;
    actor->SetActorMoveState(ActorAnimState::Pause); // so that one stop asks once
    if (GetSystem<FlyShopSystem>().IsFree()) return Claim();
    // The answer comes later, so IfAlive guards against this area being gone by then. An unwatched
    // ad claims nothing.
    ADMudule::ShowRewardedAd(EnumName(RewardPos::FlyShop), IfAlive(this, [this](bool isWatched) {
                                 if (isWatched) Claim();
                             }));
}

void FlyShopWatchADArea::OnTriggerExit(Collider& other) {
    if (other.Object().Find<GameActor>()) ExitCubeBtn();
}

void FlyShopWatchADArea::Claim() {
    buildingJLSD->ClaimReward();
    ResetCubeBtn();
}

void FlyShopWatchADArea::PressCubeBtn() {
    Tween::LocalMoveY(StoppedCube(), PressedHeight, PressTime);
    cubeBtnPress = true;
}

void FlyShopWatchADArea::ExitCubeBtn() {
    Tween::LocalMoveY(StoppedCube(), watchADCubeBasicPos.y, PressTime);
    cubeBtnPress = false;
    RefreshCubeMaterial(true);
}

void FlyShopWatchADArea::ResetCubeBtn() {
    StoppedCube().SetLocalPosition(watchADCubeBasicPos);
    cubeBtnPress = false;
}

Transform& FlyShopWatchADArea::StoppedCube() {
    Transform& cube = watchADCubeBtn->GetTransform();
    // A press still running would otherwise pull the cube against the next movement or away from
    // the position just set.
    Tween::KillAll(cube);
    return cube;
}

} // namespace kelp
