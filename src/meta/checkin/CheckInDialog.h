#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class CheckInChestItem;
class CheckInDayItem;
class Image;
class TaskRewardDesUI;
class Text;

/// The seven days of the check-in's cycle, under the track of its chests. Opening it counts no day.
class CheckInDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, _day7Items, _day30Items, _day30Progress, _textRemainTime, _textDay30Progress, rewardDesUI)

    /// `unasked`: it opens by itself, on the day's first visit, rather than by its button.
    void Show(bool unasked = false);

private:
    void OnFrame() override;
    void RefreshRemainTime();

    std::vector<Ref<CheckInDayItem>> _day7Items;
    std::vector<Ref<CheckInChestItem>> _day30Items;
    Ref<Image> _day30Progress;
    Ref<Text> _textRemainTime;
    Ref<Text> _textDay30Progress;
    Ref<TaskRewardDesUI> rewardDesUI;
    float _tick = 0; // seconds since the countdown was written
};

} // namespace kelp
