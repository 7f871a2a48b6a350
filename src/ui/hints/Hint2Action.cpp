/*
 * Plays a scale tween there and back on request, and returns to the scale measured on waking,
 * whether the tween completes or the object is disabled midway.
 */
#include "ui/hints/Hint2Action.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kelp {

KELP_COMPONENT(Hint2Action);

void Hint2Action::OnWake() {
    oriScale = GetTransform().LocalScale();
}

void Hint2Action::PlayAction() {
    Tween::Sequence(this)
        .Id(Object())
        .Append(Tween::Scale(GetTransform(), endScale, time).Ease(Easing::InElastic).Loops(2, LoopKind::BackAndForth))
        .OnComplete([this] { GetTransform().SetLocalScale(oriScale); });
}

void Hint2Action::OnDisable() {
    // The tweens go first, or one still running could write over the scale restored next.
    // PlayAction gave its sequence this same id.
    Tween::KillAll(Object());
    GetTransform().SetLocalScale(oriScale);
}

} // namespace kelp
