#pragma once

#include "engine/base/Fields.h"

namespace kelp {

/// The backend's daily-task counters: for each kind the count so far, the count needed and a state, 1 once done.
struct DailyTask {
    KELP_FIELDS(task_date, scratch, scratch_threshold, scratch_done, lotto, lotto_threshold, lotto_done, reward,
                reward_threshold, reward_done, video, video_threshold, video_done, share, share_threshold, share_done,
                checkin, checkin_threshold, checkin_done, extra_bonus, extra_done)

    bool needRedot() const {
        return scratch_done == 1 || lotto_done == 1 || reward_done == 1 || video_done == 1 || share_done == 1;
    }

    std::string task_date;
    int scratch = 0, scratch_threshold = 0, scratch_done = 0;
    int lotto = 0, lotto_threshold = 0, lotto_done = 0;
    int reward = 0, reward_threshold = 0, reward_done = 0;
    int video = 0, video_threshold = 0, video_done = 0;
    int share = 0, share_threshold = 0, share_done = 0;
    int checkin = 0, checkin_threshold = 0, checkin_done = 0;
    int extra_bonus = 0, extra_done = 0;
};

} // namespace kelp
