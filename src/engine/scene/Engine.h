#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/base/RunState.h"

namespace kelp {

/// The moments of a frame at which the engine's modules do their work, in order.
enum class Phase {
    Input,
    BeforeFixedStep, // these three once for each fixed step, with OnFixedStep after the first
    Physics,
    AfterFixedStep,
    Tweens, // after OnFrame and the routines
    Animation,
    Requests,
    Effects, // after OnLateFrame
    Layout,
    Draw,
    Audio,
    Commit, // after end-of-frame routines, destruction and a scene change; also once more when the run ends
    Count
};

struct EngineOptions {
    std::vector<std::filesystem::path> contentFolders; // searched in order
    std::filesystem::path dataFolder;                  // the player's; empty keeps everything in memory
    std::optional<DateTime> simulatedStart;            // local time; without it the clock is the device's
};

/// One run of the game. It owns all state, through PerRun; destroying it and making another is a restart.
class Engine : public RunState {
public:
    explicit Engine(EngineOptions options);
    /// Quits: tells the components, destroys every object and commits the save.
    ~Engine();
    static Engine& Current() { return static_cast<Engine&>(RunState::Current()); }

    const EngineOptions& Options() const { return options; }

    /// Runs one frame that covers this much real time. Nothing that a callback throws gets out.
    void Frame(double seconds);
    /// Loads a scene now, between frames; the game itself uses Scene::Load.
    void LoadScene(const std::string& name);
    /// A module subscribes when it is first used. Handlers of one phase run in the order they subscribed.
    Event<>& On(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }

    /// The app goes to the background, or comes back.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return paused; }
    void SetFocused(bool isFocused);
    /// Asks whoever runs the frames to stop.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    bool IsQuitting() const { return quitting; }

    /// Raised before the components hear of it.
    Event<bool> OnPause;
    /// Raised first of all when the run ends, while everything still stands.
    Event<> OnQuit;

    int targetFrameRate = 60; // frames a second

private:
    void AdvanceTime(double seconds);
    void RunFixedSteps();
    void Run(Phase phase);
    template <class Hook>
    void TellActiveComponents(Hook hook);

    EngineOptions options;
    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool quitting = false;
};

} // namespace kelp
