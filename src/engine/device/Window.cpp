#include "engine/device/Window.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

namespace kelp {
namespace {

constexpr float PortraitAspect = 9.0f / 16;
constexpr float ShareOfScreen = 0.9f; // leaves room for the title bar
constexpr int SmallestSide = 160;
constexpr int LargestSide = 8192;
constexpr int MouseFinger = 0;
constexpr SDL_FingerID FingerNumbers = 1'000'000;
constexpr unsigned MostDrawingThreads = 6;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Format("{0} ({1})", what, SDL_GetError()));
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

// Not part of a run: a launch that fails has none left by the time it tells the player.
Window::MessageBox& ReplacedMessageBox() {
    static Window::MessageBox box;
    return box;
}

/// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
void ChooseVideoDriver(Window::Mode mode) {
    if (mode == Window::Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would read the quit event that Ctrl-C becomes
        return;
    }
    if (IsSet("SDL_VIDEODRIVER")) return;
    std::vector<std::string> drivers;
    if (IsSet("DISPLAY")) drivers.emplace_back("x11");
    if (IsSet("WAYLAND_DISPLAY")) drivers.emplace_back("wayland");
    if (drivers.empty()) throw std::runtime_error("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, Join(drivers, ",").c_str());
}

/// The software driver shares each frame out among as many threads as there are cores. Past six, a thread more saves
/// a frame little time and costs it more processor time than it saves: the base's drawn frame takes 65 ms of it with
/// six threads and 84 with fifteen, in 16 and 14 ms. A driver that draws on a graphics card ignores this.
void LimitSoftwareDrawingThreads() {
    if (IsSet("LP_NUM_THREADS")) return;
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
    setenv("LP_NUM_THREADS", std::to_string(std::min(cores, MostDrawingThreads)).c_str(), 1);
}

Vec2Int SizeThatFitsScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return Device().screenSize;
    const float height = ShareOfScreen * std::min<float>(screen.h, screen.w / PortraitAspect);
    return {RoundToInt(height * PortraitAspect), RoundToInt(height)};
}

void HandleWindowChange(int change) {
    Engine& engine = Engine::Current();
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return engine.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
    }
}

void HandleKey(const SDL_KeyboardEvent& key) {
    const std::string name = SDL_GetKeyName(key.keysym.sym);
    Input::Current().SetKeyHeld(name, key.state == SDL_PRESSED);
    if (key.state == SDL_PRESSED && !key.repeat) Input::Current().QueueKey(name);
}

} // namespace

Window::Window(Mode mode, std::optional<Vec2Int> size) {
    ChooseVideoDriver(mode);
    LimitSoftwareDrawingThreads();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1"); // through GLX, a missing driver ends the process with an X error
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    try {
        Open(mode, size);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(Mode mode, std::optional<Vec2Int> wantedSize) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the renderer draws into targets of its own

    const Vec2Int size = wantedSize ? *wantedSize : SizeThatFitsScreen();
    const Uint32 flags = mode == Mode::Shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow("Kelpwood", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3 is not available");
    SDL_SetWindowMinimumSize(window, SmallestSide, SmallestSide);
    SDL_GL_SetSwapInterval(mode == Mode::Shown ? 1 : 0);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2Int Window::ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        const int length = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (length >= SmallestSide && length <= LargestSide) return length;
        throw std::invalid_argument(
            Format("\"{0}\" is no window size: write WIDTHxHEIGHT, each {1} to {2}", text, SmallestSide, LargestSide));
    };
    return {side(0), side(1)};
}

void Window::ShowMessage(const std::string& title, const std::string& text) {
    if (const MessageBox& box = ReplacedMessageBox()) return box(title, text);
    // Without a display SDL would only go looking for one, perhaps by starting a desktop's helper program.
    if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void Window::ReplaceMessageBox(MessageBox box) {
    ReplacedMessageBox() = std::move(box);
}

Vec2Int Window::PixelSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    Device::Current().screenSize = PixelSize();
}

void Window::WaitForEvent() const {
    SDL_WaitEvent(nullptr);
}

void Window::Present() const {
    SDL_GL_SwapWindow(window);
}

void Window::Handle(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_QUIT: return Engine::Current().RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Current().QueueText(event.text.text);
        case SDL_MOUSEWHEEL: return Input::Current().QueueWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN: return HandleFinger(TouchPhase::Began, event);
        case SDL_FINGERMOTION: return HandleFinger(TouchPhase::Moved, event);
        case SDL_FINGERUP: return HandleFinger(TouchPhase::Ended, event);
        // SDL repeats each touch as a mouse event.
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) HandleMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            return HandleMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                               event.button.x, event.button.y);
    }
}

void Window::HandleMouse(TouchPhase phase, int x, int y) const {
    Vec2Int size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    Input::Current().Queue({phase, MouseFinger, Vec2(x, size.y - y) * Vec2(PixelSize()) / Vec2(size)});
}

void Window::HandleFinger(TouchPhase phase, const SDL_Event& event) const {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return; // a touchpad moves the mouse
    const int finger = MouseFinger + 1 + static_cast<int>(touch.fingerId % FingerNumbers);
    Input::Current().Queue({phase, finger, Vec2(touch.x, 1 - touch.y) * Vec2(PixelSize())});
}

} // namespace kelp
