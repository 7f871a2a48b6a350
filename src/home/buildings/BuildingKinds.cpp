/*
 * Adapts the standard building to single kinds by overriding a few steps of BuildingItem. The
 * overrides of Refresh, HandleOnEnable and the construction steps call the base version and add
 * their part before or after it; the others replace it outright. Extra objects follow
 * Data->CanShow(), as the building itself does.
 */
#include "home/buildings/BuildingKinds.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "home/panels/BuildingInfoPanel.h"
#include "home/production/BuildingCreateResource.h"
#include "home/records/BuildingStoreMaxConfig.h"
#include "home/research/TechSystem.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "home/zones/BuildingStoreArea.h"
#include "home/zones/BuildingStoreNotPutArea.h"

namespace kelp {

KELP_COMPONENT(BuildingMuBao);
KELP_COMPONENT(BuildingKeJing);
KELP_COMPONENT(BuildingKuangChang);
KELP_COMPONENT(BuildingTYNB);
KELP_COMPONENT(BuildingNLFSQ);
KELP_COMPONENT(BuildingZBGC);
KELP_COMPONENT(BuildingJiJiaShop);
KELP_COMPONENT(BuildingChuanSongMen);
KELP_COMPONENT(BuildingWeiQiang);

// Replaces the base rule, so a pending guide fight does not hide this level-up zone.
// Data->CanLevelUp() must still hold.
bool BuildingMuBao::OffersLevelUp() const {
    return GetSystem<TechSystem>().CheckNeedLevelUpMuBao();
}

void SoundingBuilding::PlayCreateResourceAudio() {
    // A block made while the sound still plays does not restart it.
    if (audioSourceCreateResource && !audioSourceCreateResource->IsPlaying()) audioSourceCreateResource->Play();
}

void BuildingKeJing::HandleSelfCreate() {
    createResource->SetEnabled(false); // first: without a camera visit the construction ends inside the next call
    BuildingItem::HandleSelfCreate();
}

void BuildingKeJing::FinishCreateAnim() {
    BuildingItem::FinishCreateAnim();
    // Production resumes only after the base step has refreshed the building and raised
    // onFinishCreate.
    createResource->SetEnabled(true);
}

void BuildingTYNB::HandleOnEnable() {
    BuildingItem::HandleOnEnable();
    // Only HandleSelfCreate turns it on, so a panel that was already built does not unfold again.
    openAnimator->SetEnabled(false);
}

void BuildingTYNB::HandleSelfCreate() {
    BuildingItem::HandleSelfCreate();
    openAnimator->SetEnabled(true);
}

void ManyInputBuilding::HandleOnEnable() {
    BuildingItem::HandleOnEnable();
    WhileActive(costStoreNotPutArea->onStoreCountChanged,
                [this](GoodIDs good, int count) { HandleCostStoreAreaCountChanged(good, count); });
}

void ManyInputBuilding::Refresh() {
    costStoreNotPutAreaObj->SetActive(Data->CanShow());
    BuildingItem::Refresh();
}

// The inputs of these kinds lie in costStoreNotPutArea, so the level's limit goes there.
// BuildingItem::Refresh reaches this override.
void ManyInputBuilding::RefreshCostStoreAreaMax() {
    if (const BuildingStoreMaxLevelData* sizes = StoreSizes())
        costStoreNotPutArea->SetMaxStoreCount(sizes->CostStoreMax);
}

void BuildingJiJiaShop::Refresh() {
    BuildingItem::Refresh();
    growAreaObj->SetActive(Data->CanShow());
    exchangeObj->SetActive(Data->CanShow());
}

void BuildingChuanSongMen::Refresh() {
    BuildingItem::Refresh();
    UIObj->SetActive(Data->CanShow());
}

} // namespace kelp
