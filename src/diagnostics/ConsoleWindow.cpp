/*
 * Places debug windows in a layout of half the screen's size and works out the one scale that
 * enlarges it.
 */
#include "diagnostics/ConsoleWindow.h"

#include "engine/debug/DebugWindows.h"

namespace kelp {
namespace {

constexpr float ButtonStrip = 60;

} // namespace

// A 1920x1080 screen gives a reference of 960x540, and a window at y 60 that is 480 high.
ConsoleWindow::ConsoleWindow()
    : referenceSize(glm::floor(DebugWindows::ScreenSize() / 2.0f)),
      windowRect{0, ButtonStrip, referenceSize.x, referenceSize.y - ButtonStrip} {}

void ConsoleWindow::Apply(DebugGui& gui, const DebugSkin& skin) const {
    gui.Apply(skin, GUIMatrixProvider::Get(referenceSize));
}

void ConsoleWindow::Draw(DebugGui& gui, const std::string& title, const Action& content) {
    const Rect moved = gui.Window(title, windowRect, DebugGui::Frame::Titled, content);
    // Only the position is taken over, so the size stays as constructed.
    windowRect.x = moved.x;
    windowRect.y = moved.y;
}

float GUIMatrixProvider::Get(Vec2 referenceSize) {
    // The smaller ratio keeps the whole layout on the screen: ratios of 1.25 and 1 give 1.
    const Vec2 ratios = DebugWindows::ScreenSize() / referenceSize;
    return std::min(ratios.x, ratios.y);
}

} // namespace kelp
