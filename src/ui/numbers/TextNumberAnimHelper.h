#pragma once

#include "engine/scene/Routine.h"

namespace kelp {

class Text;

/// Counts a text up in even steps over about `duration` seconds; a lower end value shows at once.
/// The caller runs the routine.
class TextNumberAnimHelper {
public:
    static Routine PlayNumberChangeAnim(Ref<Text> target, int current, int endValue, float duration,
                                        Action onCompleted = {});
    static Routine PlayNumberChangeAnim(Ref<Text> target, float current, float endValue, float duration,
                                        Action onCompleted = {});
};

} // namespace kelp
