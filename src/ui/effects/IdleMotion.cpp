/*
 * Endless idle movements, each stepped once a frame. The floater takes its place from the clock
 * and the circle scales its step by the frame time, while the others add a fixed amount each
 * frame, so their pace follows the frame rate.
 */
#include "ui/effects/IdleMotion.h"

#include "engine/base/Random.h"
#include "engine/scene/UiRect.h"

namespace kelp {

KELP_COMPONENT(ObjectFloater);
KELP_COMPONENT(ObjectScaleBreath);
KELP_COMPONENT(CircleMover);
KELP_COMPONENT(Rotate2DPictrue);
KELP_COMPONENT(ObjectRotator);

void ObjectFloater::ResetOriginalPosition() {
    _originalPos = GetTransform().LocalPosition();
}

void ObjectFloater::OnStart() {
    ResetOriginalPosition();
    // The curve is read at the running clock, which soon passes its last key.
    Curve.wrap = CurveWrap::PingPong;
}

void ObjectFloater::OnFrame() {
    if (Curve.IsEmpty()) return;
    GetTransform().SetLocalPosition(_originalPos + Speed * Curve.Evaluate(static_cast<float>(Time::Now())));
}

void ObjectScaleBreath::OnFrame() {
    _currentScele += _isToBig ? _scaleSpeed : -_scaleSpeed;
    if (_isToBig ? _currentScele > _scaleToBig : _currentScele < _scaleToSmall) _isToBig = !_isToBig;
    GetTransform().SetLocalScale(Vec3(_currentScele));
}

void CircleMover::OnFrame() {
    // Wrapping at a full turn keeps the angle small, so that a float does not lose precision as
    // time goes on.
    _a = std::fmod(_a + _rotateSpeed * Time::Delta(), 2 * Pi);
    GetRect().SetAnchoredPosition(_origin->AnchoredPosition() + Vec2(std::cos(_a), std::sin(_a)) * _radius);
}

void Rotate2DPictrue::OnFrame() {
    GetTransform().SetLocalEuler(GetTransform().LocalEuler() + Vec3(0, 0, speed));
}

void ObjectRotator::OnStart() {
    // A random start is a random number of frames turned at once, along the same axes as the later
    // spin.
    if (IsStartRandom) Turn(Random::Range(0, 360));
}

void ObjectRotator::Turn(int frames) {
    Transform& transform = GetTransform();
    // A difference means that something else has turned the object since the last call, so its
    // angles are taken over.
    if (transform.LocalRotation() != shown) angles = transform.LocalEuler();
    angles = glm::mod(angles + PreFrameAngles * static_cast<float>(frames), 360.0f);
    transform.SetLocalEuler(angles);
    // Read back rather than computed, so that the comparison above sees exactly what the transform
    // holds.
    shown = transform.LocalRotation();
}

} // namespace kelp
