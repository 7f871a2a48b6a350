#include "core/helpers/Utils.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/ScrollView.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/SceneObject.h"

namespace kelp {
namespace {

/// By how much the object's sprite must grow on each axis to fill the view.
std::optional<Vec2> ScaleToFill(const Camera& camera, const Transform& target) {
    if (const SpriteView* view = target.Object().Find<SpriteView>()) return camera.HalfExtents() * 2.0f / view->Size();
    Log::Error("Transform was not contain a SpriteRenderer component!");
    return std::nullopt;
}

/// Shifts the content until a point of it lies on a point of the viewport, each in its own space.
void Align(ScrollView& view, Axis axis, float inContent, float inViewport) {
    const Vec3 now = view.Viewport().PointToLocal(view.content->PointToWorld(Vec3(Vec2(inContent), 0)));
    Vec2 position = view.content->AnchoredPosition();
    position[axis] += inViewport - now[axis];
    view.content->SetAnchoredPosition(position);
    view.StopMovement();
}

void AlignEdge(ScrollView& view, Axis axis, float viewLength, bool lowEdge) {
    const Rect content = view.content->LocalRect();
    const float viewEdge = view.Viewport().LocalRect().Center()[axis] + (lowEdge ? -viewLength : viewLength) / 2;
    Align(view, axis, (lowEdge ? content.Min() : content.Max())[axis], viewEdge);
}

} // namespace

bool Utils::IsRatioRange(float minRetio, float maxRetio) {
    const Vec2 screen = Device::Current().screenSize;
    const float ratio = screen.y / screen.x;
    return ratio >= minRetio && ratio <= maxRetio;
}

bool Utils::IsPointInScreen(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.WorldToViewport(point);
    return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
}

bool Utils::IsBoundsInScreen(const Camera& camera, Vec3 min, Vec3 max) {
    // It is out of view when all its corners lie beyond one and the same side.
    constexpr int Corners = 8;
    std::array<bool, 6> isAllBeyond{true, true, true, true, true, true};
    for (int i = 0; i < Corners; ++i) {
        const Vec3 corner{i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
        const Vec3 seen = camera.GetTransform().PointToLocal(corner);
        const Vec2 half = camera.HalfExtents(seen.z);
        const std::array isBeyond{seen.x < -half.x, half.x < seen.x,          seen.y < -half.y,
                                  half.y < seen.y,  seen.z < camera.nearClip, camera.farClip < seen.z};
        std::ranges::transform(isAllBeyond, isBeyond, isAllBeyond.begin(), std::logical_and());
    }
    return std::ranges::count(isAllBeyond, true) == 0;
}

Vec2 Utils::WorldToUGUIPosition(const UiRect& canvasRectTransform, const Camera& camera, Vec3 worldPosition,
                                bool screenBase) {
    return (Vec2(camera.WorldToViewport(worldPosition)) - (screenBase ? 0.0f : 0.5f)) * canvasRectTransform.Size();
}

void Utils::SpriteAdapterRatio(const Camera& camera, Transform& target) {
    if (const auto scale = ScaleToFill(camera, target)) SetLocalScale(target, std::max(scale->x, scale->y));
}

void Utils::SpriteAdapterWidth(const Camera& camera, Transform& target) {
    if (const auto scale = ScaleToFill(camera, target)) SetLocalScale(target, scale->x);
}

bool Utils::IsIphoneX() {
    return Device::Current().model == "iPhone10,3" || Device::Current().model == "iPhone10,6";
}

std::string Utils::GetDeviceUniqueID() {
    return Device::Current().uniqueId;
}

void Utils::FitterScrollRectContent(ScrollView& target, int childCount, float offset, float minSize, bool horizontal) {
    const GridLayout* grid = target.content->Object().Find<GridLayout>();
    if (!grid) return Log::Warning("Not implement!");
    const Axis axis = horizontal ? AxisX : AxisY;
    const float least = minSize < 0 ? static_cast<float>(Device::Current().screenSize[axis]) : minSize;
    Vec2 size = target.content->Size();
    size[axis] = std::max((grid->cellSize + grid->spacing)[axis] * static_cast<float>(childCount), least) + offset;
    target.content->SetSize(size);
}

void Utils::SetScrollRectContentHorizontalPoint(ScrollView& view, float scrollRectWidth, bool toLeft) {
    AlignEdge(view, AxisX, scrollRectWidth, toLeft);
}

void Utils::SetScrollRectContentVerticalPoint(ScrollView& view, float scrollRectHeight, bool toBottom) {
    AlignEdge(view, AxisY, scrollRectHeight, toBottom);
}

void Utils::JumpToPage(ScrollView& target, int index) {
    const int pages = target.content->ChildCount();
    if (pages > 0) JumpToChild(target, target.content->Child(std::clamp(index, 0, pages - 1)).GetRect(), 0, false);
}

void Utils::JumpToChild(ScrollView& target, const UiRect& child, float offset, bool reverse) {
    const Axis axis = target.horizontal ? AxisX : AxisY;
    const Vec3 middle = target.content->PointToLocal(child.PointToWorld(Vec3(child.LocalRect().Center(), 0)));
    Align(target, axis, middle[axis], target.Viewport().LocalRect().Center()[axis] + (reverse ? -offset : offset));
}

} // namespace kelp
