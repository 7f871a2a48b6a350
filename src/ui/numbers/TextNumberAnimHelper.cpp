/*
 * Counts a text upwards in a coroutine, redrawing it every 0.05 seconds. Both overloads derive a
 * step from the duration and share one loop.
 */
#include "ui/numbers/TextNumberAnimHelper.h"

#include "engine/canvas/Text.h"

namespace kelp {

namespace {

constexpr float StepSeconds = 0.05f;

int StepsIn(float duration) {
    return RoundToInt(duration / StepSeconds);
}

template <class T>
Routine Count(Ref<Text> target, T current, T endValue, T step, const char* pattern, Action onCompleted) {
    for (T offset = 0; current + offset < endValue; offset += step) {
        target->SetText(Format(pattern, static_cast<float>(current + offset)));
        co_yield Wait::Seconds(StepSeconds);
    }
    // The loop stops short of the end value, so it is written here exactly.
    target->SetText(Format(pattern, endValue));
    Invoke(onCompleted);
}

} // namespace

Routine TextNumberAnimHelper::PlayNumberChangeAnim(Ref<Text> target, int current, int endValue, float duration,
                                                   Action onCompleted) {
    // Wide, so that the last step may pass the largest int.
    const std::int64_t rise = std::int64_t{endValue} - current;
    const int steps = StepsIn(duration);
    // A step of 0 would never end the loop, hence at least 1: from 0 to 100 in 1 second gives 20
    // steps of 5, while 0 to 30 goes by 1 and takes 1.5 seconds.
    const std::int64_t step = steps > 0 ? std::max<std::int64_t>(rise / steps, 1) : 1;
    return Count<std::int64_t>(target, current, endValue, step, "{0}", std::move(onCompleted));
}

Routine TextNumberAnimHelper::PlayNumberChangeAnim(Ref<Text> target, float current, float endValue, float duration,
                                                   Action onCompleted) {
    // At least one step, so that a duration near zero does not divide by zero.
    const float step = (endValue - current) / static_cast<float>(std::max(StepsIn(duration), 1));
    return Count(target, current, endValue, step, "{0:0.00}", std::move(onCompleted));
}

} // namespace kelp
