#include "home/actor/GameActor.h"

#include "fight/entry/EnterFightDialog.h"
#include "fight/lives/SelectLevelDialog.h"
#include "fight/talents/TalentTreeDialog.h"
#include "home/actor/ActorBagController.h"
#include "home/actor/BuildActorSystem.h"
#include "home/cameras/GameCamera.h"
#include "home/carriers/MetArea.h"
#include "home/production/Interval.h"
#include "home/records/BuildingSystem.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "home/zones/BuildingExchangeArea.h"
#include "home/zones/BuildingStoreArea.h"
#include "home/zones/BuildingStoreNotPutArea.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

KELP_COMPONENT(GameActor);

namespace {

constexpr double GateTurnSeconds = 0.5;

BuildingBase* MetUIAnimArea(const Collider& other) {
    BuildingBase* area = MetArea(other);
    return area && area->GetBuildingType() == BuildingType::UIAnimArea ? area : nullptr;
}

} // namespace

void GameActor::InitActor() {
    const Vec3 saved = GetSystem<BuildActorSystem>().GetActorPos();
    if (saved != Vec3(0)) {
        GetTransform().SetPosition({saved.x, GetTransform().Position().y, saved.z});
        Log::Info("InitActor pos:{0}", Format("({0:0.00}, {1:0.00}, {2:0.00})", saved.x, saved.y, saved.z));
    }
    bagController->InitBag();
    hasShowEnterFightDialog = hasShowJiJiaGrowDialog = false;
}

void GameActor::SetActorMoveState(ActorAnimState state) {
    ActorState = state;
    if (state != ActorAnimState::Run) return;
    deliveryResourceIndex = pickDianChiCount = 0;
    CheckExchangeReward();
}

Vec3 GameActor::GamePosToUI(Vec3 worldPoint) {
    return BuildingUICamera::OverMapPoint(worldPoint);
}

void GameActor::OnStart() {
    lastPickResourceTime = lastPutResourceTime = lastDeliveryResourceTime = Clock::Now();
    lastTriggerUITime = lastNoticeTime = Clock::Now();
}

void GameActor::OnTriggerEnter(Collider& other) {
    if (BuildingBase* area = MetUIAnimArea(other)) area->HandleEnterUIAnimArea();
}

void GameActor::OnTriggerExit(Collider& other) {
    if (BuildingBase* area = MetUIAnimArea(other)) area->HandleExitUIAnimArea();
}

void GameActor::OnTriggerStay(Collider& other) {
    BuildingBase* area = MetArea(other);
    if (!area) return;
    switch (area->GetBuildingType()) {
        case BuildingType::ResourceDelivery: return DeliveryResource(dynamic_cast<BuildingDeliveryArea&>(*area));
        case BuildingType::ResourceStoreOutput: return PickResource(dynamic_cast<BuildingStoreArea&>(*area));
        case BuildingType::ResourceStoreCost: return PutResourceToCostStore(dynamic_cast<BuildingStoreArea&>(*area));
        case BuildingType::ResourceExchange: return ExchangeResource(dynamic_cast<BuildingExchangeArea&>(*area));
        case BuildingType::ResourceStoreCostNotPut:
            return PutResourceToNotPutCostStore(dynamic_cast<BuildingStoreNotPutArea&>(*area));
        case BuildingType::DiDong: return HandleEnterFight(EnterFightType::DiDong);
        case BuildingType::JiJiaGrowArea: return HandleEnterJiJiaGrowArea();
        case BuildingType::ChuangSongMen:
            if (GetSystem<BuildingSystem>().IsBuilt(BuildingType::ChuangSongMen, area->GetBuildingIndex()))
                HandleEnterSelectLevel();
            return;
        default: return;
    }
}

Action GameActor::PassGate(bool GameActor::*isOpen) {
    if (!TakeInterval(lastTriggerUITime, GateTurnSeconds)) return {};
    if (ActorState != ActorAnimState::Idle || this->*isOpen) return {};
    this->*isOpen = true;
    ActorState = ActorAnimState::Pause;
    return IfAlive(this, [this, isOpen] { this->*isOpen = false; });
}

void GameActor::HandleEnterFight(EnterFightType type) {
    if (const Action onClose = PassGate(&GameActor::hasShowEnterFightDialog))
        GetDialog<EnterFightDialog>().Show(type, onClose);
}

void GameActor::HandleEnterSelectLevel() {
    if (const Action onClose = PassGate(&GameActor::hasShowEnterFightDialog))
        GetDialog<SelectLevelDialog>().Show(onClose);
}

void GameActor::HandleEnterJiJiaGrowArea() {
    if (const Action onClose = PassGate(&GameActor::hasShowJiJiaGrowDialog))
        GetDialog<TalentTreeDialog>().Show(onClose, TalentPageType::Talent);
}

} // namespace kelp
