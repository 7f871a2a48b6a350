/*
 * Effects that wait in a routine started when they are enabled. The two that act once stop their
 * earlier routine first, so that enabling them again starts the wait over.
 */
#include "ui/effects/TimedEffects.h"

#include "engine/render/Particles.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(LoopEmitter);
KELP_COMPONENT(DelayShowWithAction);
KELP_COMPONENT(DelayToDestroy);

Routine LoopEmitter::Loop() {
    while (true) {
        co_yield Wait::Seconds(_loopWaitTime);
        Object().Get<Particles>().Play();
    }
}

void DelayShowWithAction::OnEnable() {
    // A growth still running from the last time would undo the zero scale, so it is ended by the
    // id that Appear gives it.
    Tween::KillAll(this);
    GetTransform().SetLocalScale(Vec3(0));
    StopRoutines();
    StartRoutine(Appear());
}

Routine DelayShowWithAction::Appear() {
    co_yield Wait::Seconds(timeDelay);
    Tween::Scale(GetTransform(), scaleSize, scaleTime).Id(this);
}

void DelayToDestroy::OnEnable() {
    StopRoutines();
    StartRoutine(Expire());
}

Routine DelayToDestroy::Expire() {
    co_yield Wait::Seconds(delayTime);
    Object().Destroy();
}

void TranformTween::ScaleXY(Transform& transform, float x, float y, float time, Action done) {
    Tween::Scale(transform, Vec3(x, y, 0), time).OnComplete(std::move(done));
}

} // namespace kelp
