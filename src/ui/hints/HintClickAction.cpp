/*
 * Counts down on the one-second message and, at zero, starts a coroutine that scales the object up
 * and back. The coroutine waits as long as its tweens take, draws the next countdown and clears
 * the flag that held the count still meanwhile. Stopping cuts this cycle short.
 */
#include "ui/hints/HintClickAction.h"

#include "core/events/MessageCenter.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(HintClickAction);

void HintClickAction::OnEnable() {
    WhileActive(MessageCenter::Instance().On(MessageCenter::EventOneSecond, this, [this] { OnSecond1(); }));
}

void HintClickAction::OnStart() {
    oriScale = GetTransform().LocalScale();
}

void HintClickAction::OnSecond1() {
    // The flag is tested first, so the count does not fall during a pulse. From 5, the fifth
    // message brings it to 0 and starts the pulse.
    if (isPlayingAction || --secondsToAciton > 0) return;
    isPlayingAction = true;
    StopRoutines();
    StartRoutine(StartAction());
}

Routine HintClickAction::StartAction() {
    Tween::Sequence(this)
        .Append(Tween::Scale(GetTransform(), endScale, actionTime).Ease(Easing::OutBack))
        .Append(Tween::Scale(GetTransform(), 1, actionTime));
    co_yield Wait::Seconds(2 * actionTime);
    // With the range 8 to 15 this draws 8 to 14, counted from the end of the pulse.
    secondsToAciton = Random::Range(RandomRange.x, RandomRange.y);
    isPlayingAction = false;
}

void HintClickAction::StopAction() {
    StopRoutines();
    GetTransform().SetLocalScale(oriScale);
    // A stopped coroutine does not reach its own reset, and with the flag still set OnSecond1
    // would start no further pulse.
    isPlayingAction = false;
}

} // namespace kelp
