/*
 * Walks a new player through numbered steps. One saved ID names the step to come; CheckGuide looks
 * up its row, tests its condition and opens the picture story for a Detail step or the simple
 * screen for another, moving the ID on as it does. The remaining functions turn a step's target
 * into building 0 of a kind and send the camera there, calling back at once when there is nothing
 * to point at.
 */
#include "home/guide/BuildGuideSystem.h"

#include "home/areas/MapAreaSystem.h"
#include "home/buildings/BuildingManager.h"
#include "home/cameras/OrbitCamera.h"
#include "home/guide/BuildGuideConfig.h"
#include "home/guide/BuildGuideDialog.h"
#include "home/records/BuildingSystem.h"
#include "home/records/UnlockCondition.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

/// Building 0 of the kind, while the home map is there.
BuildingBase* FindOnTheMap(BuildingType kind) {
    const BuildingManager* manager = BuildingManager::Existing();
    return manager ? manager->FindBuildingItem(kind, 0) : nullptr;
}

} // namespace

const BuildGuideData* BuildGuideSystem::GetNowGuideData() const {
    return BuildGuideConfig::Instance().GetConfigByID(GuideID.Value());
}

bool BuildGuideSystem::CheckGuideTrigger(const BuildGuideData& guideData) {
    // These names bind by position, so reordering the members of the condition struct would change
    // what each one means here.
    const auto& [type, id, value] = guideData.conditionData;
    switch (type) {
        case BuildGuideConditionType::None: return true;
        case BuildGuideConditionType::BuildingLevelUp:
            // Here id is a building kind; in the next case it is an area.
            return UnlockCondition{static_cast<BuildingType>(id), value}.IsMet();
        case BuildGuideConditionType::AreaUnlock:
            if (value == BuildGuideConditionData::AreaOpen) return GetSystem<MapAreaSystem>().CheckAreaUnlocked(id);
            return value == BuildGuideConditionData::GateShowing && GetSystem<MapAreaSystem>().CanShowArea(id);
    }
    // An AreaUnlock value that matches neither constant gives false above, and a type outside the
    // three cases ends here. CheckGuide then leaves the ID alone, so the later steps wait too.
    return false;
}

bool BuildGuideSystem::CheckGuide(Action callBack) {
    const BuildGuideData* step = GetNowGuideData();
    if (!step || !CheckGuideTrigger(*step)) {
        Invoke(callBack);
        return false;
    }
    if (step->guideType == BuildGuideType::Detail)
        GetDialog<BuildGuideDialog>().Show(*step, std::move(callBack));
    else
        GetDialog<BuildGuideSimpleDialog>().Show(*step, std::move(callBack));
    FinishNowGuide();
    return true;
}

BuildingBase* BuildGuideSystem::GetShownTarget(BeFocusedType& reason) const {
    // The ID already counts the shown step as passed: after step 3 opens it holds 4, and 4 - 1
    // finds row 3 again.
    const BuildGuideData* step = BuildGuideConfig::Instance().GetConfigByID(GuideID.Value() - 1);
    if (!step || step->targetData.type != BuildGuideTargetType::Building) return nullptr;
    return TargetToPointAt(static_cast<BuildingType>(step->targetData.id), reason);
}

BuildingBase* BuildGuideSystem::TargetToPointAt(BuildingType kind, BeFocusedType& reason) {
    // The reason is filled in even when the building is not on the map and the result is null.
    reason = ReasonToPointAt(kind);
    return FindOnTheMap(kind);
}

// A building still to be built is shown by its build pad, one that stands by its next level.
BeFocusedType BuildGuideSystem::ReasonToPointAt(BuildingType kind) {
    return GetSystem<BuildingSystem>().IsBuilt(kind) ? BeFocusedType::LevelUp : BeFocusedType::Create;
}

void BuildGuideSystem::HandleGuideTargetAnim(const BuildGuideData& guideData, Action callBack) {
    if (guideData.targetData.type != BuildGuideTargetType::Building) return Invoke(callBack);
    const auto kind = static_cast<BuildingType>(guideData.targetData.id);
    PointAtBuilding(kind, ReasonToPointAt(kind), std::move(callBack));
}

void BuildGuideSystem::PointAtBuilding(BuildingType kind, BeFocusedType reason, Action callBack) {
    BuildingBase* building = FindOnTheMap(kind);
    const Transform* point = building ? building->GetBeFocusedPoint(reason) : nullptr;
    if (!point) return Invoke(callBack);
    OrbitCamera::Instance().TurnToTargetAndBack(*point, std::move(callBack));
    // A point was found, so building cannot be null here. This runs straight after the turn is
    // requested, not from its callback.
    building->HandleBeFocused(reason);
}

} // namespace kelp
