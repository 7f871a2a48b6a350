#pragma once

#include "core/goods/RewardData.h"
#include "engine/scene/Component.h"

namespace kelp {

class Button;
class Image;
class Text;

/// One reward of goods that a task or an offer promises: its picture, and its count or the mark of having been claimed.
class TaskRewardEntry : public Component {
public:
    KELP_FIELDS(icon, textNum, doneObj, btnEntry)

    using ClickAction = std::function<void(TaskRewardEntry&)>;

    /// `callBack` runs when the entry is tapped, and may be empty.
    void Init(const RewardData& reward, ClickAction callBack);
    void Refresh(bool done);
    /// Hides this entry, and puts a copy of it under `root` for each reward.
    std::vector<Ref<TaskRewardEntry>> CopyFor(const std::vector<RewardData>& rewards, Transform& root,
                                              const ClickAction& callBack);

    RewardData Data;

private:
    void OnEnable() override;
    void ClickEntry() { Invoke(clickEntryAction, *this); }

    Ref<Image> icon;
    Ref<Text> textNum;
    Ref<SceneObject> doneObj;
    Ref<Button> btnEntry;
    ClickAction clickEntryAction;
};

} // namespace kelp
