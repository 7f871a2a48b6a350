#pragma once

#include "core/goods/RewardData.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace kelp {

class Text;

/// The bubble that says, for a few seconds, what a tapped reward is. It belongs last under a screen's canvas.
class TaskRewardDesUI : public Component {
public:
    KELP_FIELDS(textDes, bubble)

    /// `position` is the reward's, in the world.
    void Show(Vec3 position, const RewardData& reward);
    /// A tap handler for a TaskRewardEntry or a RewardEntry.
    auto ShowOnTap() {
        return [self = Ref<TaskRewardDesUI>(this)](auto& entry) {
            self->Show(entry.GetTransform().Position(), entry.Data);
        };
    }

private:
    void OnWake() override;
    void OnFrame() override;
    void KeepBubbleOnScreen();

    Ref<Text> textDes;
    Ref<UiRect> bubble; // slides sideways, while the tail stays over the reward
    DateTime showTime;
};

} // namespace kelp
