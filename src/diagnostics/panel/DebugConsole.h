#pragma once

#include "core/app/ComponentSingleton.h"
#include "diagnostics/ConsoleWindow.h"
#include "diagnostics/panel/DebugPages.h"

namespace kelp {

/// The window of cheats. It is open while it is enabled.
class DebugConsole : public Component {
public:
    /// Greys out the game.
    static void DrawCover(DebugGui& gui);
    static void GUIDrawRect(DebugGui& gui, const Rect& place, Color color) { gui.Box(place, color); }

private:
    void OnWake() override;
    void OnEnable() override;
    void WindowFunction(DebugGui& gui);

    ConsoleWindow window;
    std::vector<std::unique_ptr<IDebugPage>> _debugPages;
    std::vector<std::string> _debugPageDescriptors;
    int _currentPageSelectedIdx = 0;
    Vec2 scrollPosition{0};
};

/// The "debug" button, which opens and closes the DebugConsole. Holding three fingers hides or shows the button.
class DebugConsoleControl : public ComponentSingleton<DebugConsoleControl> {
public:
    KELP_FIELDS(Skin, _debugConsole)

    /// Opening pauses the game only while Left Alt is held.
    void SwitchDebug();
    /// Opening always pauses the game.
    void OnDebugClick();
    void Pause();
    void Unpause();

    DebugSkin Skin;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Draw(DebugGui& gui);

    Ref<DebugConsole> _debugConsole;
    float _timeScaleBeforePause = 0;
    bool _needToPause = false;
    bool _openButton = true;
    float _openTimer = 0; // seconds
};

} // namespace kelp
