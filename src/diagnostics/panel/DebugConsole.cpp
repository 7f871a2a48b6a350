/*
 * Draws a window of cheat tabs and the button that opens it. The console builds its pages once on
 * waking and draws the selected one while it is enabled. The control toggles that enabled state
 * through SwitchDebug, stopping or restoring the time scale on the way. The window takes its skin
 * from the control's instance, so the control has to exist whenever the console draws.
 */
#include "diagnostics/panel/DebugConsole.h"

#include "engine/debug/DebugWindows.h"

namespace kelp {

KELP_COMPONENT(DebugConsole);
KELP_COMPONENT(DebugConsoleControl);

namespace {

constexpr float TabHeight = 40;
constexpr float Gap = 5;
constexpr Color CoverColor{0.5f, 0.5f, 0.5f, 1};
constexpr Rect DebugButton{415, 0, 250, 50}; // beside the log console's
constexpr std::size_t HidingFingers = 3;
constexpr float HidingTime = 5; // seconds

} // namespace

void DebugConsole::OnWake() {
    _debugPages.push_back(std::make_unique<DebugPlayer>());
    _debugPages.push_back(std::make_unique<DebugAD>());
    _debugPages.push_back(std::make_unique<DebugGoldenKey>());
    _debugPages.push_back(std::make_unique<DebugLevel>());
    // Titles are pushed in page order, because one tab index selects from both lists.
    for (const auto& page : _debugPages) _debugPageDescriptors.push_back(page->Title());
}

void DebugConsole::OnEnable() {
    WhileActive(DebugWindows::Current().OnDraw, [this](DebugGui* gui) {
        window.Apply(*gui, DebugConsoleControl::Instance().Skin);
        window.Draw(*gui, "Debug Console", [&] { WindowFunction(*gui); });
    });
}

void DebugConsole::WindowFunction(DebugGui& gui) {
    _currentPageSelectedIdx = gui.Tabs(_debugPageDescriptors, _currentPageSelectedIdx, TabHeight);
    gui.Space(Gap);
    gui.ScrollView("Page", Vec2(DebugGui::Fill), scrollPosition,
                   [&] { _debugPages[_currentPageSelectedIdx]->Draw(gui); });
}

void DebugConsole::DrawCover(DebugGui& gui) {
    GUIDrawRect(gui, Rect::FromCorners(Vec2(0), DebugWindows::ScreenSize()), CoverColor);
}

void DebugConsoleControl::OnEnable() {
    WhileActive(DebugWindows::Current().OnDraw, [this](DebugGui* gui) { Draw(*gui); });
}

void DebugConsoleControl::OnFrame() {
    _needToPause = Input::Current().IsKeyHeld("Left Alt");
    // Exactly three touches let the timer run; any other count sets it back to 0. It also restarts
    // after a switch, so fingers kept down switch the button again five seconds later.
    _openTimer = Input::Current().Touches().size() == HidingFingers ? _openTimer + Time::Delta() : 0;
    if (_openTimer < HidingTime) return;
    _openButton = !_openButton;
    _openTimer = 0;
}

void DebugConsoleControl::Draw(DebugGui& gui) {
    if (!_openButton) return;
    gui.Apply(Skin);
    gui.Window("Debug button", DebugButton, DebugGui::Frame::None, [&] {
        if (gui.Button("                debug", DebugButton.Size(), _debugConsole->IsEnabled())) SwitchDebug();
    });
}

void DebugConsoleControl::SwitchDebug() {
    const bool isOpen = _debugConsole->IsEnabled();
    if (isOpen)
        Unpause();
    else if (_needToPause)
        Pause();
    _debugConsole->SetEnabled(!isOpen);
}

void DebugConsoleControl::OnDebugClick() {
    // OnFrame rewrites this flag from the Left Alt key on each frame, so it serves this click
    // only.
    _needToPause = true;
    SwitchDebug();
}

void DebugConsoleControl::Pause() {
    _timeScaleBeforePause = Time::Scale();
    Time::SetScale(0);
}

void DebugConsoleControl::Unpause() {
    // The stored scale is 0 until a first pause, or if time already stood still at the pause; 1 is
    // used then. A scale of 0.5 comes back as 0.5.
    Time::SetScale(_timeScaleBeforePause > 0 ? _timeScaleBeforePause : 1);
}

} // namespace kelp
