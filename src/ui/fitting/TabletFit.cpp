/*
 * Adapts an object's scale or a canvas's matching side to the kind of device or to how it is held.
 * The first two components decide once, on enabling or waking, while the third keeps polling the
 * orientation and acts on a change.
 */
#include "ui/fitting/TabletFit.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "ui/fitting/ScreenSizeFitter.h"

namespace kelp {

KELP_COMPONENT(IpadScaler);
KELP_COMPONENT(ScreenFitPad);
KELP_COMPONENT(ScreenOrientationChangeFitCanvas);

namespace {

// A match of 1 scales the canvas by the screen's height and 0 by its width. An object without a
// scaler is left alone.
void MatchHeight(const SceneObject& canvas, bool height) {
    if (CanvasScaler* scaler = canvas.Find<CanvasScaler>()) scaler->match = height ? 1 : 0;
}

} // namespace

void IpadScaler::FitSize() {
    if (ScreenSizeFitter::IsIPad()) GetTransform().SetLocalScale(Vec3(_scaleTo));
}

void ScreenFitPad::FitCanvas() {
    MatchHeight(Object(), ScreenSizeFitter::IsIPad() || ScreenSizeFitter::IsAndroidPad());
}

void ScreenOrientationChangeFitCanvas::OnFrame() {
    // Frame times add up here until a frame finds at least a second gathered; that frame resets
    // the timer and does the check.
    if (localTimer < CheckTimeOffset) {
        localTimer += Time::Delta();
        return;
    }
    localTimer = 0;
    CheckOrientation();
}

void ScreenOrientationChangeFitCanvas::CheckOrientation() {
    const ScreenOrientation now = Device::Current().Orientation();
    // The exchange stores the new orientation and hands back the old one, so a repeat ends here.
    // The field starts as Portrait, so a start in portrait leaves the scaler's own setting in
    // place.
    if (std::exchange(screenOrientation, now) == now) return;
    MatchHeight(Object(), now == ScreenOrientation::LandscapeLeft || now == ScreenOrientation::LandscapeRight);
}

} // namespace kelp
