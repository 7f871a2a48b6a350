/*
 * Declares a list row that is bound to one task. Its owner calls Init once and Refresh when the
 * state may have changed. The row handles a claim itself but leaves going to the task to the
 * callback it was given.
 */
#pragma once

#include "meta/tasks/screens/TaskRewardEntry.h"

namespace kelp {

struct TaskData;

/// The row of one task. It has two looks, for before and after the claim, each with its own texts and rewards.
class TaskEntry : public Component {
public:
    KELP_FIELDS(textTitles, textDess, doneRewardPerfabEntry, doneRewardRoot, undoneRewardPerfabEntry, undoneRewardRoot,
                progressPanelObj, progressImg, textProgress, btnClaim, btnGo, donePanel, undonePanel)

    using GoToAction = std::function<void(const TaskData&)>;

    void Init(const TaskData& task, const TaskRewardEntry::ClickAction& onClickReward, GoToAction goTo);
    void Refresh();
    bool IsClaimed() const;

    // Null until Init, which must therefore come before Refresh, IsClaimed or a click.
    const TaskData* Data = nullptr;

private:
    void OnEnable() override;
    void RefreshProgress();
    void ClickClaim();
    void ClickGo() { Invoke(onClickGoTo, *Data); }

    // Lists, because each look has its own texts; Refresh writes the same words to all of them.
    std::vector<Ref<Text>> textTitles;
    std::vector<Ref<Text>> textDess;
    Ref<TaskRewardEntry> doneRewardPerfabEntry;
    Ref<Transform> doneRewardRoot;
    Ref<TaskRewardEntry> undoneRewardPerfabEntry;
    Ref<Transform> undoneRewardRoot;
    Ref<SceneObject> progressPanelObj;
    Ref<Image> progressImg;
    Ref<Text> textProgress;
    Ref<Button> btnClaim;
    Ref<Button> btnGo;
    Ref<SceneObject> donePanel;
    Ref<SceneObject> undonePanel;
    // Two sets of copies of the same rewards, one under each root, so that changing the look needs
    // no rebuilding.
    std::vector<Ref<TaskRewardEntry>> allUndoneRewards;
    std::vector<Ref<TaskRewardEntry>> allDoneRewards;
    GoToAction onClickGoTo;
};

} // namespace kelp
