/*
 * Feeds SDL events to an offscreen window and checks what reaches the input queue and the engine's
 * pause state. Send pushes an event and pumps it at once, but touches appear in Input only after a
 * frame, so tests call Frames() before reading Phases(). A separate test without the fixture
 * checks the thread count that the window sets in the environment for the software renderer.
 */
#include "engine/device/Window.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/device/Input.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

/// Hands a window the events that a desktop would.
class WindowTest : public EngineTest {
protected:
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        window.PumpEvents();
    }
    void Change(SDL_WindowEventID change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(change)}}); }
    void PressMouse() {
        // SDL counts y from the top, so 100 in a window 400 high becomes 300 from the bottom.
        Send({.button = {
                  .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 50, .y = 100}});
        Frames();
    }
    static std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        for (const TouchEvent& event : Input::Current().Events()) phases.push_back(event.phase);
        return phases;
    }

    Window window{Window::Mode::Offscreen, Vec2Int(200, 400)};
};

TEST(WindowSetupTest, TheSoftwareDriverGetsAtMostSixThreadsUnlessTheUserChose) {
    const std::string cores = std::to_string(std::min(std::thread::hardware_concurrency(), 6u));
    const char* before = std::getenv("LP_NUM_THREADS");
    // Copied at once, because setenv and unsetenv may invalidate the pointer that getenv returned.
    const std::string kept = before ? before : "";
    // An empty value counts as no choice, while a number from the user is kept even above six.
    const std::pair<const char*, std::string> cases[] = {{nullptr, cores}, {"", cores}, {"2", "2"}, {"32", "32"}};
    for (const auto& [chosen, expected] : cases) {
        if (chosen) {
            setenv("LP_NUM_THREADS", chosen, 1);
        } else {
            unsetenv("LP_NUM_THREADS");
        }
        { const Window window(Window::Mode::Offscreen, Vec2Int(200, 400)); }
        const char* given = std::getenv("LP_NUM_THREADS");
        EXPECT_EQ(given ? given : "unset", expected) << (chosen ? chosen : "unset");
    }
    // The environment belongs to the whole process, so later tests must find it as it was.
    if (before) {
        setenv("LP_NUM_THREADS", kept.c_str(), 1);
    } else {
        unsetenv("LP_NUM_THREADS");
    }
}

TEST_F(WindowTest, TheMouseIsAFingerThatLosingFocusOrMinimisingLifts) {
    PressMouse();
    EXPECT_EQ(Input::Current().LastPosition(), Vec2(50, 300));
    Change(SDL_WINDOWEVENT_FOCUS_LOST);
    // Losing focus lifts the finger but lets the game run on; only minimising pauses it.
    EXPECT_FALSE(engine->IsPaused());
    Frames();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Cancelled});

    Change(SDL_WINDOWEVENT_FOCUS_GAINED);
    // A second press must begin anew, which it could not if the first finger still counted as
    // down.
    PressMouse();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Began});
    Change(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(engine->IsPaused());
    Change(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(engine->IsPaused());
    Frames();
    // The lift is still delivered although the window was restored before any frame ran.
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Cancelled});
}

} // namespace
} // namespace kelp
