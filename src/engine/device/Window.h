#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/device/Input.h"

struct SDL_Window;
union SDL_Event;

namespace kelp {

/// The game's window and its OpenGL ES 3 context, which is current for as long as the window lives.
/// Make it before the Engine and destroy it after.
class Window {
public:
    enum class Mode {
        Shown,
        Offscreen // for tools and tests: needs no display
    };

    /// Without a size it is a portrait window that fits the screen. Throws when there is no display or no GL.
    Window(Mode mode, std::optional<Vec2Int> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Reads "540x960". Throws std::invalid_argument for anything else.
    static Vec2Int ParseSize(std::string_view text);

    /// Tells the player something in a small window of the desktop's own, such as why the game cannot start, and
    /// returns once it is closed. Needs no Window. Without a display it shows nothing, so a run with none never waits.
    static void ShowMessage(const std::string& title, const std::string& text);
    using MessageBox = std::function<void(const std::string& title, const std::string& text)>;
    /// Until it is given an empty one, ShowMessage calls this in place of the desktop's: for tests.
    static void ReplaceMessageBox(MessageBox box);

    /// In pixels, of which a dense screen has more than one to a unit of the window's size.
    Vec2Int PixelSize() const;
    /// Hands what has happened since the last call to the current run.
    void PumpEvents();
    /// Sleeps until something happens to the window.
    void WaitForEvent() const;
    /// Shows the frame that was just drawn.
    void Present() const;

private:
    void Open(Mode mode, std::optional<Vec2Int> size);
    void Close();
    void Handle(const SDL_Event& event) const;
    void HandleMouse(TouchPhase phase, int x, int y) const;
    void HandleFinger(TouchPhase phase, const SDL_Event& event) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace kelp
