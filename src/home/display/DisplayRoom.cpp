/*
 * Measures the free part of the screen from the present layout of the bars and buttons. Band and
 * ShownButtons take the measurements, and a caller hands both to IsClear, which reads nothing
 * else.
 */
#include "home/display/DisplayRoom.h"

#include "engine/canvas/Pointer.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"

namespace kelp {

KELP_COMPONENT(DisplayRoom);

namespace {

Rect BoxOf(Transform& transform) {
    return ScreenRectOf(*transform.AsRect());
}

bool Overlap(const Rect& one, const Rect& other) {
    return !one.Intersection(other).IsEmpty();
}

} // namespace

Rect DisplayRoom::Band() const {
    const Vec2 screen = Device::Current().screenSize;
    // With no part in topRow, the band reaches the top edge of the screen.
    float top = screen.y;
    for (const Ref<Transform>& part : topRow) top = std::min(top, BoxOf(*part).y);
    return Rect::FromCorners({0, BoxOf(*bottomRow).Max().y}, {screen.x, top});
}

std::vector<Rect> DisplayRoom::ShownButtons() const {
    std::vector<Rect> shown;
    for (const Ref<Transform>& button : sideButtons)
        if (button->Object().IsActiveInScene()) shown.push_back(BoxOf(*button));
    return shown;
}

bool DisplayRoom::IsClear(const Rect& band, const std::vector<Rect>& buttons, const Rect& box, float margin) {
    // The margin widens the box once for both tests: a box at x 100 that is 50 wide, with a margin
    // of 10, is tested as 90 to 160.
    const Rect wide{box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
    if (!band.Contains(wide.Min()) || !band.Contains(wide.Max())) return false;
    return std::ranges::none_of(buttons, [&](const Rect& button) { return Overlap(wide, button); });
}

} // namespace kelp
