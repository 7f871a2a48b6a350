/*
 * Small components that drive the animator on their own object: one holds it back once, at its
 * start, and the others set a parameter each time they are enabled.
 */
#include "ui/effects/AnimatorStarters.h"

#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"

namespace kelp {

KELP_COMPONENT(AnimatorRandomStarter);
KELP_COMPONENT(GiftJumpAutoPlay);
KELP_COMPONENT(AutoShowPopup);

void AnimatorRandomStarter::OnStart() {
    const Ref<Animator> animator = Object().Get<Animator>();
    animator->SetEnabled(false);
    // With the default range the wait is between 0 and 1 seconds.
    Delay(Random::Range(_randomRange.x, _randomRange.y), [animator] { animator->SetEnabled(true); });
}

void GiftJumpAutoPlay::OnEnable() {
    Object().Get<Animator>().SetBool("IsJumping", true);
}

void AutoShowPopup::OnEnable() {
    Object().Get<Animator>().SetTrigger("Show");
}

} // namespace kelp
