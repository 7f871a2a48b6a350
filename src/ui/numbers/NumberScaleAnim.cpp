/*
 * Counts the steps reported to it and, once enough have passed, plays a squeeze and return, one at
 * a time.
 */
#include "ui/numbers/NumberScaleAnim.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(NumberScaleAnim);

void NumberScaleAnim::OnEnable() {
    _funcTimer = 0;
    _isPlaying = false;
}

void NumberScaleAnim::FuncScale() {
    ++_funcTimer;
    // Only OnEnable resets the counter, so once the threshold is reached every further step asks
    // for a pulse.
    if (NeedScale()) PlayScaleAnim();
}

void NumberScaleAnim::PlayScaleAnim() {
    if (std::exchange(_isPlaying, true)) return;
    GetTransform().SetLocalScale(Vec3(1));
    Tween::KillAll(this);
    Tween::Sequence(this)
        .Append(Tween::Scale(GetTransform(), _scaleValue, _scaleTime))
        .Append(Tween::Scale(GetTransform(), 1, _scaleTime))
        .OnComplete([this] { _isPlaying = false; });
}

} // namespace kelp
