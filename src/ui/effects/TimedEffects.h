#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Plays the particles on its object again and again.
class LoopEmitter : public Component {
public:
    KELP_FIELDS(_loopWaitTime)

private:
    void OnEnable() override { StartRoutine(Loop()); }
    void OnDisable() override { StopRoutines(); }
    Routine Loop();

    float _loopWaitTime = 1; // seconds
};

/// Lets its object grow from nothing, a while after each time it is enabled.
class DelayShowWithAction : public Component {
public:
    KELP_FIELDS(timeDelay, scaleTime, scaleSize)

private:
    void OnEnable() override;
    Routine Appear();

    float timeDelay = 3; // seconds
    float scaleTime = 1; // seconds
    float scaleSize = 1;
};

/// Destroys its object a while after it was last enabled.
class DelayToDestroy : public Component {
public:
    KELP_FIELDS(delayTime)

private:
    void OnEnable() override;
    Routine Expire();

    float delayTime = 2; // seconds
};

/// One-off tweens of a transform.
struct TranformTween {
    /// The z scale goes to 0.
    static void ScaleXY(Transform& transform, float x, float y, float time, Action done = {});
};

} // namespace kelp
