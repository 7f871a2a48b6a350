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

void DebugInfoDrawer::DrawLine(Vec3 from, Vec3 to, bool debugDraw) {
    if (const Ref<Camera> camera = Camera::Main())
        DebugGui::Segment(camera->WorldToScreen(from), camera->WorldToScreen(to), debugDraw);
}

void DebugInfoDrawer::ButtonHorizontal(DebugGui& gui, const std::string& title,
                                       const std::vector<std::string>& drawParams) {
    const auto drawCells = [&] {
        gui.Label(title, TitleColor, CellSize);
        for (const std::string& value : drawParams) gui.Button(value, CellSize);
    };
    gui.Apply({}, GUIMatrixProvider::Get());
    gui.Window("Values of " + title, {0, GetSpace(title)}, DebugGui::Frame::None, [&] { gui.Row(drawCells); });
}

float DebugInfoDrawer::GetSpace(const std::string& title) {
    std::map<std::string, float>& spaces = PerRun<KnownTitles>()._titleToSpace;
    return spaces.emplace(title, DefaultSpaceY + AddtiveSpace * float(spaces.size())).first->second;
}

} // namespace kelp
