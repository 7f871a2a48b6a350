#pragma once

#include "core/save/PersistenceData.h"
#include "engine/tween/Tween.h"
#include "shooter/stage/Variate.h"

namespace kelp {

class Camera;
class Image;
class SceneObject;
class Slider;
class SpriteView;
class Text;

/// Ready-made tweens. Times are seconds.
struct TweenExtend {
    /// Hides and shows the sprite five times, and ends with it shown.
    static Tween Blinking(SpriteView& target, float time, Action down = {});

    // From the present value to `end`, at an even pace.
    /// The image's fill.
    static Tween ToValueWithAnimate(Image& target, float end, float time);
    static Tween ToValueWithAnimate(Slider& target, float end, float time);
    /// `owner` is what holds the value.
    static Tween ToValueWithAnimate(Owner owner, Variate<int>& target, int end, float time);
    static Tween ToValueWithAnimate(Owner owner, PersistenceData<int>& target, int end, float time);
    /// A text that shows no number starts from 0.
    static Tween ToValueWithAnimate(Text& target, int end, float time);
    static Tween ToValueWithAnimate(Text& target, int start, int end, float time, std::string format = "{0}");

    /// Throws when no main camera is enabled.
    static Camera& GetMainCamera();
    static Tween ShakeCameraPosition(Camera& camera, float time, float strength, ShakeStyle style = {});
    static Tween ShakeCameraRotation(Camera& camera, float time, float strength, ShakeStyle style = {});
    static Tween ShakeMainCameraPosition(float time = 0.5f, float strength = 0.1f, ShakeStyle style = {.vibrato = 20});
    static Tween ShakeMainCameraRotation(float time, float strength, ShakeStyle style = {});
    static Tween ShakeTransformScale(Transform& target, float time = 0.5f, float strength = 0.2f,
                                     ShakeStyle style = {});

    /// Puts the object on the first point and moves it through the others, in place of any move it was making.
    static Tween PlayAction(SceneObject& target, const std::vector<Vec3>& path, float time, float delay, int loops);
    static Tween PlayAction(SceneObject& target, Vec2 startP, Vec2 endP, float time, float delay, int loops);
    static Tween ToLocalRotationZ(Transform& target, float angle, float time, Action down = {});
};

} // namespace kelp
