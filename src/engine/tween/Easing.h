#pragma once

#include "engine/base/Enum.h"

namespace kelp {

/// How a change is spread over its time. "In" starts slowly and "Out" ends slowly; Back and Elastic overshoot.
/// Step holds the first value until the very end.
KELP_ENUM(Easing, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
          OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
          InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce, Linear, Step);

/// The share of the change that is made when `time` (0 to 1) of its time has passed. Exactly 0 and 1 at the ends.
float Eased(Easing easing, float time);

} // namespace kelp
