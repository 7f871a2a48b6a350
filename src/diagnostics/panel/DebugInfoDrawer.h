#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace kelp {

class DebugGui;

/// Quick ways to show values while hunting a fault, for a handler of DebugWindows::OnDraw.
class DebugInfoDrawer {
public:
    static constexpr float DefaultSpaceY = 50, AddtiveSpace = 25;

    /// Between two points of the world; with `debugDraw` it shows through the debug windows.
    static void DrawLine(DebugGui& gui, Vec3 from, Vec3 to, bool debugDraw);
    /// A row of values behind a title, which keeps its place on the screen.
    static void ButtonHorizontal(DebugGui& gui, const std::string& title, const std::vector<std::string>& drawParams);
    /// The room left free above that title's row, beside what the rows above take.
    static float GetSpace(const std::string& title);
};

} // namespace kelp
