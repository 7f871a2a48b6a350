#include "meta/tasks/screens/TaskRewardEntry.h"

#include "core/goods/GoodsConfig.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "meta/tasks/screens/ListRows.h"

namespace kelp {

KELP_COMPONENT(TaskRewardEntry);

void TaskRewardEntry::OnEnable() {
    WhileActive(btnEntry->OnClick, [this] { ClickEntry(); });
}

void TaskRewardEntry::Init(const RewardData& reward, ClickAction callBack) {
    Data = reward;
    clickEntryAction = std::move(callBack);
    icon->SetSprite(GoodsConfig::Instance().Get(Data.Goods()).Icon);
    icon->SetNativeSize();
    textNum->SetText(std::to_string(Data.Count));
    Refresh(false);
}

void TaskRewardEntry::Refresh(bool done) {
    textNum->Object().SetActive(!done);
    doneObj->SetActive(done);
}

std::vector<Ref<TaskRewardEntry>> TaskRewardEntry::CopyFor(const std::vector<RewardData>& rewards, Transform& root,
                                                           const ClickAction& callBack) {
    Object().SetActive(false);
    std::vector<Ref<TaskRewardEntry>> entries;
    for (const RewardData& reward : rewards) AddRow(entries, *this, root).Init(reward, callBack);
    return entries;
}

} // namespace kelp
