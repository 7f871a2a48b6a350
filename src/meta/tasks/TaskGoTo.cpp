// TaskSystem: leading the player to where a task can be done.

#include "fight/entry/EnterFightDialog.h"
#include "fight/lives/SelectLevelDialog.h"
#include "fight/talents/TalentTreeDialog.h"
#include "home/areas/MapAreaSystem.h"
#include "home/buildings/BuildingBase.h"
#include "home/buildings/BuildingManager.h"
#include "home/cameras/OrbitCamera.h"
#include "meta/shop/screens/ShopDialog.h"
#include "meta/tasks/TaskSystem.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

/// Any level above the first points at the lab's research zone.
constexpr int LabResearchLevel = 10;

// Levels from selectLevelBeginID up are picked in SelectLevelDialog. For lower ones the entry
// dialog opens, but nothing happens if the current area cannot be shown.
void GoToFight(int levelID) {
    if (levelID >= SelectLevelDialog::selectLevelBeginID)
        GetDialog<SelectLevelDialog>().Show();
    else if (GetSystem<MapAreaSystem>().CanShowNowArea())
        GetDialog<EnterFightDialog>().Show(EnterFightType::DiDong);
}

} // namespace

// Goes by the condition alone, so the task's progress makes no difference to where the player is
// led.
void TaskSystem::HandleTaskGoTo(const TaskData& task) {
    using enum TaskFinishConditionType;
    const TaskFinishConditionData& condition = task.conditionData;
    switch (condition.conditionType) {
        case Building: // a new building is unlocked by research
            // A target of 1 leads to the research building; a target of 3 leads to the building
            // named by condition.id, with its LevelUp point in focus.
            if (condition.value == 1) return GoToBuilding(BuildingType::KeYanSuo, LabResearchLevel);
            return GoToBuilding(static_cast<BuildingType>(condition.id), condition.value);
        // Here the id takes the place of the level: 2 or more picks the LevelUp point, 0 or 1 the
        // Create point.
        case Tech: return GoToBuilding(BuildingType::KeYanSuo, condition.id);
        case FightEnd:
        case FightWin:
        case FightTime:
        case FightAnyLevel:
        case KillEnemy:
        case KillBoss:
        case CostLife: return GoToFight(condition.id);
        case TalentLevelUp: return GetDialog<TalentTreeDialog>().Show({}, TalentPageType::Talent);
        case EquipLevelUp:
        case EquipMerge:
        case EquipGet: return GetDialog<TalentTreeDialog>().Show({}, TalentPageType::Equip);
        case Pay:
        case ShopBuyItem:
        case ShopOpenChest: return GetDialog<ShopDialog>().Show();
        // The remaining conditions, such as EnterGame or WatchRewardAD, lead nowhere, and nothing
        // opens.
        default: return;
    }
}

void TaskSystem::GoToBuilding(BuildingType kind, int level) {
    const BuildingManager* buildings = BuildingManager::Existing();
    BuildingBase* building = buildings ? buildings->FindBuildingItem(kind, 0) : nullptr;
    const BeFocusedType focus = level > 1 ? BeFocusedType::LevelUp : BeFocusedType::Create;
    const Transform* point = building ? building->GetBeFocusedPoint(focus) : nullptr;
    // Covers three cases at once: no building manager, no building of this kind, or no point for
    // this focus. Past this line building cannot be null, since the point came from it.
    if (!point) return;
    OrbitCamera::Instance().TurnToTargetAndBack(*point);
    building->HandleBeFocused(focus);
}

} // namespace kelp
