/*
 * Keeps the home card in step with the new player's tasks. It polls on an interval, because a
 * task's status is worked out from the progress of other systems, while OnTaskChanged tells only
 * of claims. Each refresh draws the one task that NewPlayerTaskSystem picks, as open or as
 * finished.
 */
#include "meta/newplayer/NewPlayerTaskMainUIEntry.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "meta/newplayer/NewPlayerTaskDialog.h"
#include "meta/newplayer/NewPlayerTaskSystem.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(NewPlayerTaskMainUIEntry);

void NewPlayerTaskMainUIEntry::OnEnable() {
    RefreshUI();
    WhileActive(btnShow->OnClick, [] { ClickShowTask(); });
}

void NewPlayerTaskMainUIEntry::OnFrame() {
    if (checkInterval.HasPassed()) RefreshUI();
}

void NewPlayerTaskMainUIEntry::RefreshUI() {
    const NewPlayerTaskSystem& line = GetSystem<NewPlayerTaskSystem>();
    const NewPlayerTaskData* nowTaskData = line.GetNowTaskData();
    newPlayerTaskEntryObj->SetActive(nowTaskData != nullptr);
    // Asks about all tasks, since the card prefers an open one: with task 1 finished and task 2
    // open, the card shows task 2 and the dot tells of task 1.
    redPointObj->SetActive(!line.GetFinishTaskDatas().empty());
    // By now the card is hidden.
    if (!nowTaskData) return;

    const bool isFinished = line.GetTaskStatus(*nowTaskData) == NewPlayerTaskStatus::Finish;
    textDes->SetText(LocalizationManager::GetTextByTag(nowTaskData->desTag));
    textProgress->SetText(NewPlayerTaskSystem::GetProgressText(*nowTaskData));
    for (const Ref<SceneObject>& object : showObjs) object->SetActive(!isFinished);
    for (const Ref<SceneObject>& object : finishedObjs) object->SetActive(isFinished);
}

void NewPlayerTaskMainUIEntry::ClickShowTask() {
    GetDialog<NewPlayerTaskDialog>().Show();
}

} // namespace kelp
