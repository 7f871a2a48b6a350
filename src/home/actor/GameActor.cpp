/*
 * Trigger events keep a list of the pads that the vehicle touches, and on each stay event PadUnder
 * picks the single one that may act. Its type decides which goods or gate method runs. Those
 * methods are held back by time stamps and, except for picking up, by IsAtRestOn. Finished
 * deliveries and opened screens call Pause, which marks pads as waiting, and the Idle state lifts
 * that wait.
 */
#include "home/actor/GameActor.h"

#include "fight/entry/EnterFightDialog.h"
#include "fight/lives/SelectLevelDialog.h"
#include "fight/talents/TalentTreeDialog.h"
#include "home/actor/ActorBagController.h"
#include "home/actor/BuildActorSystem.h"
#include "home/cameras/GameCamera.h"
#include "home/carriers/MetArea.h"
#include "home/joystick/JoystickSystem.h"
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

/// Whether the vehicle standing on it would do anything there.
bool Takes(const BuildingBase& pad) {
    // A type left out here can never be the pad under the vehicle, so OnTriggerStay would not
    // reach a case for it. WatchAD has no case there, but being listed it can still make IsOn
    // true.
    switch (pad.GetBuildingType()) {
        case BuildingType::ResourceDelivery:
        case BuildingType::ResourceStoreOutput:
        case BuildingType::ResourceStoreCost:
        case BuildingType::ResourceExchange:
        case BuildingType::WatchAD:
        case BuildingType::JiJiaGrowArea:
        case BuildingType::ResourceStoreCostNotPut:
        case BuildingType::DiDong: return true;
        case BuildingType::ChuangSongMen:
            // While unbuilt it is passed over, and a neighbouring pad can be chosen instead.
            return GetSystem<BuildingSystem>().IsBuilt(BuildingType::ChuangSongMen, pad.GetBuildingIndex());
        default: return false;
    }
}

} // namespace

void GameActor::InitActor() {
    const Vec3 saved = GetSystem<BuildActorSystem>().GetActorPos();
    // All zero stands for no saved place. Otherwise only x and z are taken, and the height stays
    // as the scene has it.
    if (saved != Vec3(0)) {
        GetTransform().SetPosition({saved.x, GetTransform().Position().y, saved.z});
        Log::Info("InitActor pos:{0}", Format("({0:0.00}, {1:0.00}, {2:0.00})", saved.x, saved.y, saved.z));
    }
    bagController->InitBag();
    hasShowEnterFightDialog = hasShowJiJiaGrowDialog = false;
}

void GameActor::SetActorMoveState(ActorAnimState state) {
    // No pad is the cause here, so Pause marks those touched only if the vehicle was not yet
    // paused.
    if (state == ActorAnimState::Pause) return Pause(nullptr);
    ActorState = state;
    isJustPlaced = false;
    if (state != ActorAnimState::Run) return;
    deliveryResourceIndex = pickDianChiCount = 0;
    // Driving off settles the sale at once, with whatever has been sold so far.
    CheckExchangeReward();
}

Vec3 GameActor::GamePosToUI(Vec3 worldPoint) {
    return BuildingUICamera::OverMapPoint(worldPoint);
}

bool GameActor::IsOn(const BuildingBase& pad) const {
    const MetPad* under = PadUnder();
    return under && under->pad.Get() == &pad;
}

const GameActor::MetPad* GameActor::PadUnder() const {
    const Vec2 middle = Flatten(GetTransform().Position(), PhysicsPlane::XZ);
    const MetPad* nearest = nullptr;
    std::pair least(INFINITY, INFINITY); // from the pad's edge, then from its middle for a vehicle inside two
    for (const MetPad& met : metPads) {
        if (!met.shape || !met.pad || !Takes(*met.pad)) continue;
        const Outline& shape = met.shape->GetOutline();
        const std::pair apart(shape.DistanceTo(middle), Distance(middle, (shape.min + shape.max) / 2.0f));
        // Pairs compare by their first part and use the second only on a tie. Inside two pads both
        // edge distances are 0, so a middle 1 unit away wins over one 3 units away.
        if (apart < least) {
            least = apart;
            nearest = &met;
        }
    }
    return nearest;
}

void GameActor::Pause(const BuildingBase* cause) {
    // Read before the state changes. A second Pause while already paused marks only its cause, so
    // a pad that came under the vehicle in the meantime keeps its turn.
    const bool wasAtWork = ActorState != ActorAnimState::Pause;
    for (MetPad& met : metPads)
        if (wasAtWork || met.pad.Get() == cause) met.waitsForRelease = true;
    ActorState = ActorAnimState::Pause;
}

bool GameActor::IsAtRestOn(const BuildingBase& pad) const {
    // Idle overrides waitsForRelease, which is why the marks need no clearing when the stick is
    // released.
    if (ActorState == ActorAnimState::Idle) return true;
    // In Pause a pad that is not waiting may still take, but not while the joystick itself is
    // paused.
    if (ActorState != ActorAnimState::Pause || GetSystem<JoystickSystem>().IsPaused()) return false;
    return std::ranges::any_of(metPads,
                               [&](const MetPad& met) { return met.pad.Get() == &pad && !met.waitsForRelease; });
}

void GameActor::HandleOnEnable() {
    metPads.clear();
    isJustPlaced = true;
}

void GameActor::OnStart() {
    lastPickResourceTime = lastPutResourceTime = lastDeliveryResourceTime = Clock::Now();
    lastTriggerUITime = lastNoticeTime = Clock::Now();
}

void GameActor::OnTriggerEnter(Collider& other) {
    // Areas of this type are told of the vehicle directly and never enter metPads, so they cannot
    // compete with the pads.
    if (BuildingBase* area = MetUIAnimArea(other)) return area->HandleEnterUIAnimArea();
    if (BuildingBase* area = MetArea(other)) metPads.push_back({other, *area, isJustPlaced});
}

void GameActor::OnTriggerExit(Collider& other) {
    if (BuildingBase* area = MetUIAnimArea(other)) return area->HandleExitUIAnimArea();
    // Matched by collider and not by pad, because each entry stands for one touched shape.
    std::erase_if(metPads, [&](const MetPad& met) { return met.shape.Get() == &other; });
}

void GameActor::OnTriggerStay(Collider& other) {
    const MetPad* under = PadUnder();
    // The event comes for each touched collider; letting only the chosen one through keeps two
    // adjoining pads from both acting.
    if (!under || under->shape.Get() != &other) return;
    BuildingBase* area = under->pad.Get();
    switch (area->GetBuildingType()) {
        case BuildingType::ResourceDelivery: return DeliveryResource(dynamic_cast<BuildingDeliveryArea&>(*area));
        case BuildingType::ResourceStoreOutput: return PickResource(dynamic_cast<BuildingStoreArea&>(*area));
        case BuildingType::ResourceStoreCost: return PutResourceToCostStore(dynamic_cast<BuildingStoreArea&>(*area));
        case BuildingType::ResourceExchange: return ExchangeResource(dynamic_cast<BuildingExchangeArea&>(*area));
        case BuildingType::ResourceStoreCostNotPut:
            return PutResourceToNotPutCostStore(dynamic_cast<BuildingStoreNotPutArea&>(*area));
        case BuildingType::DiDong: return HandleEnterFight(*area, EnterFightType::DiDong);
        case BuildingType::JiJiaGrowArea: return HandleEnterJiJiaGrowArea(*area);
        case BuildingType::ChuangSongMen: return HandleEnterSelectLevel(*area); // built, or it would not be under it
        default: return;
    }
}

Action GameActor::PassGate(const BuildingBase& gate, bool GameActor::*isOpen) {
    // The interval is tested before rest, so a vehicle that has just stopped may wait up to half a
    // second for the screen.
    if (!TakeInterval(lastTriggerUITime, GateTurnSeconds)) return {};
    if (!IsAtRestOn(gate) || this->*isOpen) return {};
    this->*isOpen = true;
    // Marks the gate as waiting, so that the screen does not open again as soon as it closes with
    // the vehicle still there.
    Pause(&gate);
    // The screen may outlive the vehicle, so the flag is cleared only if this still exists.
    return IfAlive(this, [this, isOpen] { this->*isOpen = false; });
}

void GameActor::HandleEnterFight(const BuildingBase& gate, EnterFightType type) {
    // An empty action means that the gate may not open now.
    if (const Action onClose = PassGate(gate, &GameActor::hasShowEnterFightDialog))
        GetDialog<EnterFightDialog>().Show(type, onClose);
}

void GameActor::HandleEnterSelectLevel(const BuildingBase& gate) {
    if (const Action onClose = PassGate(gate, &GameActor::hasShowEnterFightDialog))
        GetDialog<SelectLevelDialog>().Show(onClose);
}

void GameActor::HandleEnterJiJiaGrowArea(const BuildingBase& gate) {
    if (const Action onClose = PassGate(gate, &GameActor::hasShowJiJiaGrowDialog))
        GetDialog<TalentTreeDialog>().Show(onClose, TalentPageType::Talent);
}

} // namespace kelp
