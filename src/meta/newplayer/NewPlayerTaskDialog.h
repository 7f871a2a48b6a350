#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class NewPlayerTaskEntry;
class TaskRewardDesUI;
struct NewPlayerTaskData;

/// Lists the new player's tasks that are open or wait for their claim.
class NewPlayerTaskDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, entryRoot, taskEntry, rewardDesUI)

    void Show();

private:
    void OnEnable() override;
    void HandleClaim(const NewPlayerTaskData& task, bool isDouble);
    void HandleGoTo(const NewPlayerTaskData& task);

    Ref<Transform> entryRoot;
    Ref<NewPlayerTaskEntry> taskEntry; // copied for each task
    Ref<TaskRewardDesUI> rewardDesUI;
    std::vector<Ref<NewPlayerTaskEntry>> allTaskEntrys;
};

} // namespace kelp
