#include "app/Launch.h"

#include <chrono>
#include <thread>

#include "app/Installation.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Desktop.h"
#include "engine/device/Machine.h"
#include "engine/device/SaveStore.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"

namespace kelp {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double NetworkCheckSeconds = 2;
// Waking a little early leaves the last word to a display that refreshes at the target rate.
constexpr double SleptShareOfFrame = 0.98;

/// Log lines carry colour tags for the log console; a terminal would show them as they stand.
std::string WithoutColorTags(std::string text) {
    for (std::size_t open = text.find("<color="); open != std::string::npos; open = text.find("<color=", open)) {
        const std::size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        text.erase(open, close - open + 1);
    }
    return ReplaceAll(std::move(text), "</color>", "");
}

void ConnectToMachine(const Window& window) {
    Machine::Describe(Device::Current());
    Device::Current().screenSize = window.PixelSize();
    Desktop::Current().Connect();
    Speaker::Current().Open(); // without a sound device the game plays in silence
    Renderer::Get().SetDrawing(true);
    Engine::Current().On(Phase::Input).Subscribe(Owner(), [nextCheck = NetworkCheckSeconds]() mutable {
        if (Time::RealNow() < nextCheck) return;
        nextCheck = Time::RealNow() + NetworkCheckSeconds;
        Device::Current().hasNetwork = Machine::HasNetwork();
    });
}

void RunFrames(Engine& engine, Window& window, const Action& onFrameShown) {
    SteadyClock::time_point frameStart = SteadyClock::now();
    for (window.PumpEvents(); !engine.IsQuitRequested(); window.PumpEvents()) {
        if (engine.IsPaused()) {
            window.WaitForEvent();
            frameStart = SteadyClock::now();
            continue;
        }
        const SteadyClock::time_point previous = std::exchange(frameStart, SteadyClock::now());
        engine.Frame(Seconds(frameStart - previous).count());
        window.Present();
        Invoke(onFrameShown);
        if (engine.targetFrameRate > 0)
            std::this_thread::sleep_until(frameStart + Seconds(SleptShareOfFrame / engine.targetFrameRate));
    }
}

void Play(const LaunchOptions& options) {
    Window window(Window::Mode::Shown, options.windowSize);
    Engine engine({{Installation::ContentFolder()}, options.dataFolder});
    SaveStore::Current(); // now, so that a folder it cannot use ends the launch
    EchoLog();
    ConnectToMachine(window);
    engine.LoadScene(StartScene);
    RunFrames(engine, window, options.onFrameShown);
}

} // namespace

void Launch(const LaunchOptions& options) {
    try {
        Play(options);
    } catch (const std::exception& error) {
        // Started from the desktop, the player would never see the line on stderr.
        Window::ShowMessage("Kelpwood", std::string("Kelpwood cannot start:\n") + error.what());
        throw;
    }
}

void EchoLog() {
    Log::OnMessage().Subscribe(Owner(), [](LogLevel level, const std::string& text) {
        std::fprintf(stderr, "%s: %s\n", ToText(level).c_str(), WithoutColorTags(text).c_str());
    });
}

} // namespace kelp
