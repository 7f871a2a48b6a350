#pragma once

#include "core/events/MessageCenter.h"
#include "engine/base/Math.h"

namespace kelp {

/// The shooter's fixed numbers. Lengths are world units.
struct Constant {
    static constexpr int TimeScale = 100;        // a timer that counts rate × seconds acts on reaching this
    static constexpr int Trajectory = 10;        // degrees between neighbouring bullets of a fan
    static constexpr int MaxSkillFreshTimes = 1; // redraws of one level-up offer
    static constexpr bool IsOpenMultipleSkills = false;
    static constexpr int BeatBackScake = 300; // force for each point of knock-back
    static constexpr int TutorLevelCount = 3;
    static constexpr int MaxReliveTimes = 1;     // in one stage
    static constexpr int ReliveWaitingTime = 10; // seconds

    static constexpr Vec2 BackSize{600, 600};
    // The rectangle round the mecha along whose inside enemies appear.
    static constexpr Vec2 HorRange{-11, 11};
    static constexpr Vec2 VerRange{-15.5f, 15.5f};
    /// An ordinary enemy left further behind than this, on either axis, is put in front of the mecha again.
    static constexpr Vec2 endRange{HorRange.y + 4, VerRange.y + 4};
    /// Half the size of the area in which lightning strikes.
    static constexpr Vec2 TraneitRange{5.5f, 10};

    static constexpr const char* EventOneSecond = MessageCenter::EventOneSecond;
    static constexpr const char* EventResLoadDown = MessageCenter::EventResLoadDown;
    // Reserved for the stage's start and end; nothing raises them yet.
    static constexpr const char* EventStartPlay = "E-StartPlay";
    static constexpr const char* EventGameOver = "E-GameOver";
    static constexpr const char* EventGamePass = "E-GamePass";
};

} // namespace kelp
