#pragma once

#include "engine/debug/DebugGui.h"

namespace kelp {

/// The frame that the debug panel and the log console share: laid out for half the screen as it first was, and
/// enlarged to cover it below the strip of buttons at the top.
class ConsoleWindow {
public:
    ConsoleWindow();

    /// Sets the skin and the scale for all that follows.
    void Apply(DebugGui& gui, const DebugSkin& skin) const;
    void Draw(DebugGui& gui, const std::string& title, const Action& content);

private:
    Vec2 referenceSize;
    Rect windowRect;
};

/// The scale at which a debug view fills the screen.
class GUIMatrixProvider {
public:
    static constexpr float WIDTH = 960, HEIGHT = 540;

    static float Get(Vec2 referenceSize = {WIDTH, HEIGHT});
};

} // namespace kelp
