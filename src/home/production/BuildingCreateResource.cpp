/*
 * Makes a building's output, live and for the time away. A building that needs input makes one
 * block for each onCostAction of its consumer; the others follow their own interval in OnFrame. A
 * second after enabling, RecoverRemainResource adds what was made since the saved stamp, limited
 * by input and room. Until then OnFrame does nothing, and afterwards it renews the stamp every
 * second or so.
 */
#include "home/production/BuildingCreateResource.h"

#include "core/goods/GoodsConfig.h"
#include "core/save/SavedText.h"
#include "core/time/DataFormater.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "home/buildings/BuildingItem.h"
#include "home/production/BuildingCostResource.h"
#include "home/production/Interval.h"
#include "home/records/BuildingCostOutputConfig.h"
#include "home/records/BuildingSystem.h"
#include "home/research/PowerSystem.h"
#include "home/zones/BuildingStoreArea.h"

namespace kelp {

KELP_COMPONENT(CreateResourceCountDownUI);
KELP_COMPONENT(BuildingCreateResource);

namespace {

// In seconds.
constexpr float CatchUpDelay = 1; // by then the consumer has rebuilt its input
constexpr float LastSeenInterval = 1;
constexpr float BlockFlightTime = 0.5f;

} // namespace

void CreateResourceCountDownUI::Refresh(const Sprite& resourceIcon, int countDown) {
    imgIcon->SetSprite(resourceIcon);
    textCountDown->SetText(DataFormater::ToTimeString(countDown));
}

void BuildingCreateResource::OnWake() {
    lastCreateResourceTime = lastCheckTime = Clock::Now();
    // Type and index make up the key, so each building keeps its own stamp.
    lastOnlineTime.Open(
        Format("BuildingCreateResource_{0}_{1}", buildingItem->buildingType, buildingItem->buildingIndex));
}

void BuildingCreateResource::OnEnable() {
    if (NeedCostResource()) WhileActive(buildingCostResource->onCostAction, [this] { CreateResourceAfterCost(); });
    // Starts at each enabling, but hasRecover lets the catch-up run only once.
    StartRoutine(RecoverRemainResource());
}

void BuildingCreateResource::OnFrame() {
    // Before the catch-up the stamp must not be renewed, or the time away would be lost.
    if (!hasRecover || !buildingItem->Data->CanShow()) return;
    if (TakeInterval(lastCheckTime, LastSeenInterval)) lastOnlineTime.SetValue(Clock::Now().ToString());
    RefreshCreateResourceCountDownUI();
    // TakeInterval must stay on the left: it also keeps lastCreateResourceTime moving for
    // buildings with input, whose countdown is read from it.
    if (TakeInterval(lastCreateResourceTime, GetCreateSpeed()) && !NeedCostResource()) HandleCreateResource();
}

float BuildingCreateResource::GetCreateSpeed() const {
    const BuildingData& record = *buildingItem->Data;
    const float interval = BuildingCostOutputConfig::Instance().Get(record.type, record.level).OutputSpeedData.Speed;
    // Power is taken off in seconds, for this one type: an interval of 5 with a sum of 2 leaves 3.
    return record.type == BuildingType::KeJing ? interval - GetSystem<PowerSystem>().GetBuildingPowerAddSum()
                                               : interval;
}

void BuildingCreateResource::HandleCreateResource() {
    if (!buildingItem->CanCreateResource()) return;
    buildingOutputStoreArea->AddStoreResource(
        BuildingSystem::CreateResource(createGoodID, *resourceRoot, createResourceBornPoint->Position(),
                                       buildingOutputStoreArea->GetNextStorePos(), BlockFlightTime));
    buildingItem->PlayCreateResourceAudio();
}

int BuildingCreateResource::GetOfflineCreateCount() const {
    const std::optional<DateTime> lastSeen = SavedText::ReadDate(lastOnlineTime);
    if (!lastSeen || !buildingItem->Data->CanShow()) return 0;
    // A stamp that lies ahead of the clock counts as no time.
    const double seconds = std::max(0.0, std::trunc((Clock::Now() - *lastSeen).TotalSeconds()));
    const float interval = std::max(GetCreateSpeed(), Time::FixedStep); // power may leave no interval at all
    const int count = SaturateToInt(static_cast<std::int64_t>(static_cast<float>(seconds) / interval));
    // 100 seconds at an interval of 3 give 33 blocks; with input for only 20, the result is 20.
    return NeedCostResource() ? std::min(count, buildingCostResource->GetCanCostResourceCount()) : count;
}

Routine BuildingCreateResource::RecoverRemainResource() {
    co_yield Wait::Seconds(CatchUpDelay);
    if (std::exchange(hasRecover, true)) co_return;
    RefreshCreateResourceCountDownUI();
    // A reference into the building's record, so the addition below changes the record itself.
    int& stored = buildingItem->Data->outPutStoreRemainCount;
    // With room for 50 and 45 stored, 33 blocks shrink to 5. An overfull store gives a negative
    // count, which the next test rejects.
    const int count = std::min(GetOfflineCreateCount(), buildingOutputStoreArea->Data.maxStoreCount - stored);
    if (count > 0) {
        stored += count;
        // Charged after the limit for room, so input is used only for blocks that were really
        // added.
        if (NeedCostResource()) buildingCostResource->CostResource(count);
        lastOnlineTime.SetValue(Clock::Now().ToString()); // saved with the blocks, so that no time is paid twice
    }
    // Comes after the record was raised, and runs also when nothing was gained, since the earlier
    // blocks must return too.
    buildingItem->RestoreOutputStore(*resourceRoot);
}

void BuildingCreateResource::RefreshCreateResourceCountDownUI() {
    if (!createResourceCountDownUI) return;
    // Buildings without input never show the countdown, and the others hide it while their input
    // is empty.
    const bool isWorking =
        buildingItem->Data->CanShow() && NeedCostResource() && buildingCostResource->CanCostResource();
    createResourceCountDownUI->Object().SetActive(isWorking);
    if (!isWorking) return;
    // Can fall below zero when a frame comes late, hence the floor at 0 below; 2.9 seconds are
    // shown as 2.
    const double secondsLeft = GetCreateSpeed() - (Clock::Now() - lastCreateResourceTime).TotalSeconds();
    createResourceCountDownUI->Refresh(GoodsConfig::Instance().Get(createGoodID).Icon,
                                       static_cast<int>(std::max(0.0, secondsLeft)));
}

} // namespace kelp
