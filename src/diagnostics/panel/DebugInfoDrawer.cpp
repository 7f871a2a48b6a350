/*
 * Draws world lines and titled rows of values for debugging. A row's place follows from the order
 * in which titles were first seen, which GetSpace keeps in the PerRun state.
 */
#include "diagnostics/panel/DebugInfoDrawer.h"

#include "diagnostics/ConsoleWindow.h"
#include "engine/render/Camera.h"

namespace kelp {
namespace {

constexpr Vec2 CellSize{150, 50};
constexpr Color TitleColor{1, 0, 0, 1};

struct KnownTitles {
    std::map<std::string, float> _titleToSpace;
};

} // namespace

void DebugInfoDrawer::DrawLine(DebugGui& gui, Vec3 from, Vec3 to, bool debugDraw) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // What lies behind the camera would show mirrored, so it is cut off.
    const auto depthOf = [&](Vec3 point) { return camera->WorldToScreen(point).z - camera->nearClip; };
    // After the swap, from is the end with less depth, so it is the only one that can need cutting
    // once to has passed the test below.
    if (depthOf(from) > depthOf(to)) std::swap(from, to);
    if (depthOf(to) < 0) return;
    // With depths of -1 and 3 the factor is -1 / -4, so from moves a quarter of the way, onto the
    // near plane.
    if (depthOf(from) < 0) from += (to - from) * depthOf(from) / (depthOf(from) - depthOf(to));
    gui.Segment(camera->WorldToScreen(from), camera->WorldToScreen(to), debugDraw);
}

void DebugInfoDrawer::ButtonHorizontal(DebugGui& gui, const std::string& title,
                                       const std::vector<std::string>& drawParams) {
    const auto drawCells = [&] {
        gui.Label(title, TitleColor, CellSize);
        for (const std::string& value : drawParams) gui.Button(value, CellSize);
    };
    const float space = GetSpace(title);
    const float rowsAbove = (space - DefaultSpaceY) / AddtiveSpace;
    gui.Apply({}, GUIMatrixProvider::Get());
    // The second title has a space of 75 and one row above it, so its row starts at 75 + 50 = 125.
    gui.Window("Values of " + title, {0, space + rowsAbove * CellSize.y}, DebugGui::Frame::None,
               [&] { gui.Row(drawCells); });
}

float DebugInfoDrawer::GetSpace(const std::string& title) {
    std::map<std::string, float>& spaces = PerRun<KnownTitles>()._titleToSpace;
    // emplace leaves a known title's entry alone, so its place holds; new titles get 50, 75, 100
    // and so on.
    return spaces.emplace(title, DefaultSpaceY + AddtiveSpace * float(spaces.size())).first->second;
}

} // namespace kelp
