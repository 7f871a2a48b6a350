/*
 * Builds the shooter's ready-made tweens from the engine's Tween. Value changes go through Glide,
 * which runs at a linear pace, and whole numbers through Count, which adds rounding on top of it.
 * The shakes and moves hand a transform to the engine directly. Setters keep a reference to their
 * target and not a copy, so the target has to live for as long as the tween writes to it.
 */
#include "shooter/utils/TweenExtend.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/SceneObject.h"

namespace kelp {
namespace {

Tween Glide(Owner owner, float from, float to, float time, std::function<void(float)> set) {
    return Tween::Value(owner, from, to, time, std::move(set)).Ease(Easing::Linear);
}

// Runs a share from 0 to 1 and sets the rounded point between the ends: from 10 to 20, a share of
// 0.3 sets 13. The subtraction is done in double, so ends that lie far apart do not overflow an
// int.
Tween Count(Owner owner, int from, int to, float time, std::function<void(int)> set) {
    // By the share of the way, since a float cannot hold every int.
    return Glide(owner, 0, 1, time,
                 [=](float share) { set(RoundToInt(from + (static_cast<double>(to) - from) * share)); });
}

} // namespace

Tween TweenExtend::Blinking(SpriteView& target, float time, Action down) {
    constexpr int Switches = 10;
    // Odd counts hide the sprite and even ones show it: 1, 3, 5, 7 and 9 are the five gaps, and
    // the final 10 leaves it visible. An odd number of switches would end with it hidden.
    return Count(target, 0, Switches, time, [&target](int count) { target.SetEnabled(count % 2 == 0); })
        .OnComplete([down] { Invoke(down); });
}

Tween TweenExtend::ToValueWithAnimate(Image& target, float end, float time) {
    return Glide(target, target.FillAmount(), end, time, [&target](float value) { target.SetFillAmount(value); });
}

Tween TweenExtend::ToValueWithAnimate(Slider& target, float end, float time) {
    return Glide(target, target.Value(), end, time, [&target](float value) { target.SetValue(value); });
}

Tween TweenExtend::ToValueWithAnimate(Owner owner, Variate<int>& target, int end, float time) {
    return Count(owner, target.Value(), end, time, [&target](int value) { target.SetValue(value); });
}

Tween TweenExtend::ToValueWithAnimate(Owner owner, PersistenceData<int>& target, int end, float time) {
    return Count(owner, target.Value(), end, time, [&target](int value) { target.SetValue(value); });
}

Tween TweenExtend::ToValueWithAnimate(Text& target, int end, float time) {
    return ToValueWithAnimate(target, ParseInt(target.GetText()).value_or(0), end, time);
}

Tween TweenExtend::ToValueWithAnimate(Text& target, int start, int end, float time, std::string format) {
    return Count(target, start, end, time,
                 [&target, format = std::move(format)](int value) { target.SetText(Format(format, value)); });
}

Camera& TweenExtend::GetMainCamera() {
    return *Camera::Main();
}

Tween TweenExtend::ShakeCameraPosition(Camera& camera, float time, float strength, ShakeStyle style) {
    // The z strength is 0, so the camera keeps its depth; the rotation shake below works on all
    // three axes.
    return Tween::ShakePosition(camera.GetTransform(), {strength, strength, 0}, time, style);
}

Tween TweenExtend::ShakeCameraRotation(Camera& camera, float time, float strength, ShakeStyle style) {
    return Tween::ShakeRotation(camera.GetTransform(), Vec3(strength), time, style);
}

Tween TweenExtend::ShakeMainCameraPosition(float time, float strength, ShakeStyle style) {
    return ShakeCameraPosition(GetMainCamera(), time, strength, style);
}

Tween TweenExtend::ShakeMainCameraRotation(float time, float strength, ShakeStyle style) {
    return ShakeCameraRotation(GetMainCamera(), time, strength, style);
}

Tween TweenExtend::ShakeTransformScale(Transform& target, float time, float strength, ShakeStyle style) {
    return Tween::ShakeScale(target, Vec3(strength), time, style);
}

// The path needs at least one point, since at(0) throws on an empty one. Earlier tweens are killed
// before the object is placed, so that they cannot pull it away again. The jump to the first point
// is immediate even with a delay, so the object waits there; the tween gets only the points after
// it.
Tween TweenExtend::PlayAction(SceneObject& target, const std::vector<Vec3>& path, float time, float delay, int loops) {
    Transform& transform = target.GetTransform();
    Tween::KillAll(transform);
    transform.SetPosition(path.at(0));
    return Tween::Path(transform, {path.begin() + 1, path.end()}, time).Delay(delay).Loops(loops);
}

// Both points get a z of 0, whatever depth the object had.
Tween TweenExtend::PlayAction(SceneObject& target, Vec2 startP, Vec2 endP, float time, float delay, int loops) {
    return PlayAction(target, {Vec3(startP, 0), Vec3(endP, 0)}, time, delay, loops);
}

Tween TweenExtend::ToLocalRotationZ(Transform& target, float angle, float time, Action down) {
    return Tween::LocalRotate(target, {Vec2(target.LocalEuler()), angle}, time).OnComplete([down] { Invoke(down); });
}

} // namespace kelp
