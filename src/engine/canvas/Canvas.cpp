/*
 * Fits outermost screen canvases to the screen or to their camera, and tells the renderer whether
 * a canvas shows in a view, in what order and in what space. The first canvas enabled in a run
 * creates the fitter, which refits the enabled canvases in the input and layout phases and then
 * flushes the layout. Nested canvases take mode, camera and scale from their root but keep their
 * own sorting layer and order.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Pointer.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SmoothMotion.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(Canvas);
KELP_COMPONENT(CanvasScaler);

namespace {

// How far past its own rectangle a world canvas is assumed to draw, in its units.
constexpr float WorldOverhang = 1000;

Vec2 ScreenSize() {
    // At least 1 by 1, because Fit divides by a scale derived from this size.
    return glm::max(Device::Current().screenSize, 1);
}

float SmallerOf(Vec2 pair) {
    return std::min(pair.x, pair.y);
}

/// Keeps the canvases fitted to the screen before input is handled, and to their cameras before they are drawn.
struct CanvasFitter {
    // Made through PerRun, so the phases are subscribed to once, however many canvases are
    // enabled.
    CanvasFitter() {
        for (const Phase phase : {Phase::Input, Phase::Layout}) Engine::Current().On(phase).Subscribe(Owner(), FitAll);
        Pointer::Current();
    }

    static void FitAll() {
        // A new size reaches game code, which may switch canvases on and off.
        std::vector<Canvas*> canvases;
        // Hence the copy: canvases join and leave the roster as they are switched, which must not
        // happen during the walk over it.
        PerRun<Roster<Canvas>>().ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
        for (Canvas* canvas : canvases) canvas->Fit();
        Layout::Flush();
    }
};

} // namespace

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceSize;
    // With ratios of 1 and 2, no cropping gives 1, so the whole reference area fits. With
    // cropping, a match of 0 follows the width and 1 the height; 0.5 gives the square root of 2,
    // about 1.41.
    return allowCrop ? std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match) : SmallerOf(ratio);
}

const Canvas& Canvas::Root() const {
    const Transform* parent = GetTransform().Parent();
    const Canvas* outer = parent ? parent->Object().FindInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Camera* Canvas::GetCamera() const {
    const Canvas& root = Root();
    // A screen canvas without a camera gives null here; a world canvas without one falls back on
    // the main camera.
    return root.camera || root.mode == CanvasMode::Screen ? root.camera.Get() : Camera::Main().Get();
}

void Canvas::SetCamera(Ref<Camera> newCamera) {
    camera = newCamera;
    Fit();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().Object().Find<CanvasScaler>();
    return scaler ? scaler->ScaleFor(ScreenSize()) : SmallerOf(ScreenSize() / CanvasScaler::DefaultSize);
}

void Canvas::Fit() {
    if (mode == CanvasMode::World || &Root() != this) return;
    UiRect& rect = GetRect();
    const Vec2 size = ScreenSize() / ScaleFactor();
    // With a camera, size.y units must fill the view's height at the plane: a half height of 5 and
    // a size of 1000 give 2 * 5 / 1000 = 0.01.
    const float scale = camera ? 2 * camera->HalfExtents(planeDistance).y / size.y : ScaleFactor();
    const Transform* parent = rect.Parent();
    // The parent's scale is a divisor below, so under a collapsed parent the canvas stays as it
    // was.
    if (parent && IsCollapsed(*parent)) return;
    const Vec2 parentScale = parent ? Vec2(parent->Scale()) : Vec2(1);
    rect.SetLocalScale(Vec3(scale / parentScale, scale));
    rect.SetRotation(camera ? camera->GetTransform().Rotation() : NoRotation);
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetPosition(camera ? camera->ViewportToWorld({0.5f, 0.5f, planeDistance}) : Vec3(ScreenSize() / 2.0f, 0));
    rect.SetSizeDelta(size);
}

void Canvas::OnEnable() {
    PerRun<CanvasFitter>();
    PerRun<Roster<Canvas>>().Join(seat, *this);
    StartDrawing();
    // Without this the canvas would keep its old size until the next input or layout phase.
    Fit();
}

void Canvas::OnDisable() {
    seat.Leave();
    StopDrawing();
}

std::optional<DrawOrder> Canvas::OrderIn(const Viewpoint& view) const {
    const Canvas& root = Root();
    if (!root.IsActive()) return {};
    if (root.mode == CanvasMode::Screen) {
        // A canvas with no camera matches only a view with no camera.
        if (view.camera != root.camera.Get()) return {};
        return DrawOrder{sortingLayer, sortingOrder, view.camera ? root.planeDistance : 0, false};
    }
    const UiRect& rect = GetRect();
    // The whole diagonal, not half of it, covers the rectangle wherever in it the pivot lies.
    const float reach = (Length(rect.Size()) + WorldOverhang) * LargestScale(rect.World());
    const bool shown = root.camera ? root.camera == view.camera : view.Shows(Object());
    if (!shown || !view.Sees(rect.Position(), reach)) return {};
    // Depth is measured at the root, so nested canvases share it and differ by layer and order.
    return DrawOrder{sortingLayer, sortingOrder, view.DepthOf(root.GetTransform().Position()), !root.onTop};
}

Mat4 Canvas::DrawnSpace(const Viewpoint& view) const {
    const Transform& transform = GetTransform();
    if (mode == CanvasMode::World) return SmoothMotion::DrawnWorld(transform);
    if (!view.camera) return transform.World();
    // The camera may be drawn a little behind its transform, and the canvas must not shake before it.
    const float scale = transform.Scale().y;
    // The columns are the view's axes and a point straight ahead of it at the plane's distance.
    return {Vec4(view.right * scale, 0), Vec4(view.up * scale, 0), Vec4(view.forward * scale, 0),
            Vec4(view.position + view.forward * planeDistance, 1)};
}

void Canvas::Draw(DrawList& list) {
    list.SetSpace(Root().DrawnSpace(list.View()));
    CanvasWalk::Run(*this, CanvasWalk::Purpose::Drawing, [&](Component&, CanvasPart* part, const CanvasState& state) {
        if (part) part->Paint(list, state);
    });
}

} // namespace kelp
