/*
 * Starts and stops an endless roll on a set of wheels, passing over empty references.
 */
#include "home/carriers/Wheels.h"

#include "engine/tween/Tween.h"

namespace kelp {

void SpinWheels(const Wheels& wheels, float secondsPerTurn) {
    // Ends an earlier spin, so that a repeated call does not stack a second one.
    StopWheels(wheels);
    for (const Ref<Transform>& wheel : wheels)
        if (wheel)
            Tween::RotateBy(*wheel, {360, 0, 0}, secondsPerTurn)
                .Ease(Easing::Linear)
                .Loops(Tween::Endless, LoopKind::Incremental);
}

void StopWheels(const Wheels& wheels) {
    for (const Ref<Transform>& wheel : wheels) {
        if (!wheel) continue;
        Tween::KillAll(*wheel);
        wheel->SetLocalRotation(NoRotation);
    }
}

} // namespace kelp
