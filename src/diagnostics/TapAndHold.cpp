/*
 * Counts quick presses and times how long the screen stays touched, until both meet the rule.
 */
#include "diagnostics/TapAndHold.h"

#include "engine/base/Clock.h"
#include "engine/device/Input.h"

namespace kelp {

bool TapAndHold::Follow(const Rule& rule) {
    const bool isPressed = !Input::Current().Touches().empty();
    intervalTimer += Time::RealDelta();
    // A finger still down keeps the count, or the final hold would outlast the gap and lose it.
    if (intervalTimer > rule.longestGap && !isPressed) clickCount = 0;
    if (Input::Current().Happened(TouchPhase::Began)) {
        intervalTimer = 0;
        ++clickCount;
    }
    holdTimer = isPressed ? holdTimer + Time::RealDelta() : 0;
    if (clickCount < rule.taps || holdTimer <= rule.holdTime) return false;
    // Keeps a continuing hold from answering true again in the next frame.
    clickCount = 0;
    return true;
}

} // namespace kelp
