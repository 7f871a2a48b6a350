/*
 * Drives the input side of a converter. The base keeps the clock, restores the input once and
 * decides when a unit may be used; the derived classes supply the store, the panel and the way a
 * unit disappears. Each used unit ends in onCostAction, which tells listeners that its output is
 * due. The panel is refreshed on store changes, on finished construction and on level-ups.
 */
#include "home/production/BuildingCostResource.h"

#include "core/jobs/JobUtils.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "home/buildings/BuildingItem.h"
#include "home/panels/NeedResourceInfoPanel.h"
#include "home/panels/PutManyResourceInfoPanel.h"
#include "home/production/Interval.h"
#include "home/records/BuildingCostOutputConfig.h"
#include "home/records/BuildingSystem.h"
#include "home/zones/BuildingStoreArea.h"
#include "home/zones/BuildingStoreNotPutArea.h"
#include "home/zones/GameResourceItem.h"

namespace kelp {

KELP_COMPONENT(BuildingCostResource);
KELP_COMPONENT(BuildingCostResourceNotPut);

namespace {

// In seconds.
constexpr float PanelDelay = 0.5f;
constexpr float BlockFlightTime = 0.1f;

} // namespace

void BuildingCostResourceBase::OnWake() {
    lastCostResourceTime = Clock::Now();
}

void BuildingCostResourceBase::OnEnable() {
    JobUtils::Delay(this, PanelDelay, [this] { RefreshPutResourceUI(); });
    WhileActive(OnStoreCountChanged(), [this] { RefreshPutResourceUI(); });
    WhileActive(buildingItem->onFinishCreate, [this] { ShowPutUIAnimWhenCreate(); });
    WhileActive(GetSystem<BuildingSystem>().OnBuildingLevelUpAction, [this](BuildingType type, int index, int, int) {
        // The event also reports other buildings, so both type and index must match.
        if (type != buildingItem->buildingType || index != buildingItem->buildingIndex) return;
        // The building sizes its stores for the new level only after the event, within the same call.
        JobUtils::DelayNextFrame(this, [this] { RefreshPutResourceUI(); });
    });
}

void BuildingCostResourceBase::OnFrame() {
    // Recovery waits for this too: hasRecover stays false until the building can show.
    if (!buildingItem->Data->CanShow()) return;
    // exchange returns the old value and sets the flag in one step, so the input is rebuilt on the
    // first pass only.
    if (!std::exchange(hasRecover, true)) RecoverRemainResource();
    // The clock is asked first, so it is also tested while the input is empty or the output is
    // full.
    if (TakeInterval(lastCostResourceTime, GetCostSpeed()) && CanCostResource() && buildingItem->CanCreateResource())
        ConsumeOne();
}

float BuildingCostResourceBase::GetCostSpeed() const {
    const BuildingData& record = *buildingItem->Data;
    // The first cost entry sets the pace for the whole building, also when it uses several goods.
    return BuildingCostOutputConfig::Instance().Get(record.type, record.level).CostSpeedDatas.at(0).Speed;
}

void BuildingCostResourceBase::ShowPutUIAnimWhenCreate() {
    buildingItem->PulsePutPanel(PanelTran(), IfAlive(this, [this] { RefreshPutResourceUI(); }));
}

void BuildingCostResource::OnWake() {
    BuildingCostResourceBase::OnWake();
    InitPutResourceUI();
}

void BuildingCostResource::InitPutResourceUI() {
    // The fixed count of 1 only serves to set up the icon entry and the point to float over. The
    // changing numbers go through RefreshText.
    putResourceInfoPanel->RefreshResourceData({{costGoodID, 1}}, *putResourceUIInfoPoint);
}

int BuildingCostResource::GetCanCostResourceCount() const {
    return buildingCostStoreArea->GetCanCostResourceCount();
}

void BuildingCostResource::CostResource(int count) {
    for (int i = 0; i < count; ++i) buildingCostStoreArea->HandleCostResource();
    // One restack after the loop closes the gaps of all the units taken.
    buildingCostStoreArea->Restack();
}

void BuildingCostResource::RecoverRemainResource() {
    buildingItem->RestoreCostStore(*resourceRoot);
}

void BuildingCostResource::ConsumeOne() {
    // One flight at a time. The block leaves the store only on arrival, so a second call could
    // otherwise pick the same block again. The Id given below is what this test finds.
    if (Tween::IsTweening(this)) return; // the clock has leapt while the last block is on its way in
    const Ref<GameResourceItem> block = buildingCostStoreArea->GetCanRemoveResource();
    Tween::KillAll(block->GetTransform()); // a carrier may only just have put it down
    Tween::Move(block->GetTransform(), costResourceTargetPoint->Position(), BlockFlightTime)
        .Id(this)
        .OwnedBy(this)
        .OnComplete([this, block] {
            // The event comes last, so its listeners find the store already without the block.
            buildingCostStoreArea->RemoveStoreResource(*block);
            buildingCostStoreArea->Restack();
            block->Free();
            onCostAction.Raise();
        });
}

void BuildingCostResource::RefreshPutResourceUI() {
    const BuildingStoreData& store = buildingCostStoreArea->Data;
    putResourceInfoPanel->Object().SetActive(buildingItem->Data->CanShow());
    putResourceInfoPanel->RefreshText(Format("{0}/{1}", store.storedCount, store.maxStoreCount));
}

Event<GoodIDs, int>& BuildingCostResource::OnStoreCountChanged() const {
    return buildingCostStoreArea->onStoreCountChanged;
}

Transform& BuildingCostResource::PanelTran() const {
    return putResourceInfoPanel->GetPanelTran();
}

int BuildingCostResourceNotPut::GetCanCostResourceCount() const {
    return buildingCostStoreNotPutArea->GetCanCostResourceCount();
}

void BuildingCostResourceNotPut::CostResource(int count) {
    for (int i = 0; i < count; ++i) buildingCostStoreNotPutArea->HandleCostResource();
}

void BuildingCostResourceNotPut::RecoverRemainResource() {
    // Each good has its own remainder in the record; goods with none left are skipped.
    for (const GoodIDs good : buildingCostStoreNotPutArea->GetStoreIDs())
        if (const int count = buildingItem->Data->GetCostStoreRemainCount(good); count > 0)
            buildingCostStoreNotPutArea->AddStoreResource(good, count);
}

void BuildingCostResourceNotPut::ConsumeOne() {
    // There is no flight here, so the unit is used and reported within the same call.
    buildingCostStoreNotPutArea->HandleCostResource();
    onCostAction.Raise();
}

void BuildingCostResourceNotPut::RefreshPutResourceUI() {
    putManyResourceInfoPanel->Object().SetActive(buildingItem->Data->CanShow());
    putManyResourceInfoPanel->RefreshResourceData(buildingCostStoreNotPutArea->GetStoreDatas());
}

Event<GoodIDs, int>& BuildingCostResourceNotPut::OnStoreCountChanged() const {
    return buildingCostStoreNotPutArea->onStoreCountChanged;
}

Transform& BuildingCostResourceNotPut::PanelTran() const {
    return putManyResourceInfoPanel->GetPanelTran();
}

} // namespace kelp
