/*
 * Runs research in its building. Refresh shows what the records allow: the building zone, the
 * payment zone for the next step, or the building level which that step waits for. A completed
 * payment leads to OnTechFinish, which unlocks the step, turns the camera to its target, enters
 * the next step and refreshes again.
 */
#include "home/research/BuildingTech.h"

#include "core/audio/AudioClipHelper.h"
#include "core/helpers/EngineExtension.h"
#include "engine/tween/Animator.h"
#include "home/buildings/BuildingManager.h"
#include "home/cameras/OrbitCamera.h"
#include "home/guide/BuildGuideSystem.h"
#include "home/research/TechConfig.h"
#include "home/research/TechDisplays.h"
#include "home/research/TechSystem.h"
#include "home/zones/BuildingDeliveryArea.h"

namespace kelp {

KELP_COMPONENT(BuildingTech);

void BuildingTech::HandleOnEnable() {
    Refresh();
    BuildingSite::HandleOnEnable();
}

void BuildingTech::OnBuildingLevelUp(BuildingType type, int, int, int) {
    // Another building's new level may meet the condition of the waiting step. This kind is left
    // out; after construction FinishCreateDeliveryResources refreshes by itself.
    if (type != buildingType) Refresh();
}

void BuildingTech::Refresh() {
    buildingObj->SetActive(Data->CanShow());
    needBuildingLevelInfo->Hide();
    SceneNodeExtension::SetActiveAvoidNullError(createAreaObj.Get(), Data->CanCreate());
    RefreshResearch();
    RefreshCreateArea([this] { FinishCreateDeliveryResources(); });
}

void BuildingTech::RefreshResearch() {
    const TechSystem& research = GetSystem<TechSystem>();
    // Null until the building stands and while NeedGuideFight holds. The level info that Refresh
    // has hidden then stays hidden.
    const TechData* step = Data->CanShow() && !NeedGuideFight() ? research.GetNeedUnlockData() : nullptr;
    const bool isOffered = research.CheckDataCanUnlock(step);
    RefreshLevelUpAreaObj(isOffered);
    if (isOffered) {
        levelUpArea->RefreshUnlockInfo(*step);
        // What is still owed goes before the full price, so a delivery under way goes on: of 5
        // blocks with 2 paid, 3 are asked for.
        levelUpArea->InitArea(Data->levelUpAreaData.empty() ? step->CostResources : Data->levelUpAreaData,
                              [this] { OnTechFinish(); });
    } else if (step) {
        const UnlockCondition& condition = step->TechUnlockCondition;
        needBuildingLevelInfo->Show(step->GetUnlockConditionSprite(), condition.Level);
        BuildingBase* awaited = BuildingManager::Instance().FindBuildingItem(condition.BuildingID, 0);
        // Without the test against this, Refresh would call itself without end.
        if (awaited && awaited != this) awaited->Refresh(); // it may now offer its level-up
    }
}

void BuildingTech::FinishCreateDeliveryResources() {
    Construct([this] {
        // Brings the level-up zone up to date before the focus goes to it.
        Refresh();
        HandleBeFocused(BeFocusedType::LevelUp);
        GetSystem<BuildGuideSystem>().CheckGuide({});
    });
}

void BuildingTech::OnTechFinish() {
    TechSystem& research = GetSystem<TechSystem>();
    AudioClipHelper::Instance().PlayTechSuccess();
    RefreshLevelUpAreaObj(false);
    research.UnlockNowTech();
    // Fetched before EnterNextTech, which may change the step that GetNeedUnlockData returns.
    if (const TechData* step = research.GetNeedUnlockData()) OnTechFinishShowCameraAnim(*step);
    research.EnterNextTech();
    Refresh();
}

void BuildingTech::OnTechFinishShowCameraAnim(const TechData& step) {
    // A tool has no building of its own to show, so the camera turns to this one.
    BuildingBase* target =
        step.Type == TechType::Tool ? this : BuildingManager::Instance().FindBuildingItem(step.TargetBuilding(), 0);
    // A Value of 1 points to where the building is created, 2 or more to its level-up.
    const BeFocusedType focus = step.TechUnlockContent.Value > 1 ? BeFocusedType::LevelUp : BeFocusedType::Create;
    Transform* point = target ? target->GetBeFocusedPoint(focus) : nullptr;
    // With no building or point to show, just the camera move is skipped; OnTechFinish still
    // enters the next step.
    if (!point) return;
    constexpr float MoveTime = 1, HoldTime = 1; // seconds
    OrbitCamera::Instance().TurnToTargetAndBack(*point, {}, MoveTime, HoldTime);
    target->HandleBeFocused(focus);
}

} // namespace kelp
