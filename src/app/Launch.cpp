#include "app/Launch.h"

#include <chrono>
#include <thread>

#include "app/Installation.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/device/Desktop.h"
#include "engine/device/Machine.h"
#include "engine/device/SaveFile.h"
#include "engine/device/SaveStore.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/StringTable.h"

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

/// The language that the player chose, as far as the save can be read, or else the system's; one that has texts.
std::string ChosenLanguage(const std::filesystem::path& dataFolder) {
    const std::optional<SaveValue> saved =
        dataFolder.empty() ? std::nullopt : SaveFile::Peek(dataFolder, LocalizationModel::CurrentLangSaveKey);
    const std::string* chosen = saved ? std::get_if<std::string>(&*saved) : nullptr;
    const std::string code = chosen ? *chosen : Machine::UserLanguageCode();
    return !code.empty() && Resources::Exists(StringTableFile(code)) ? code : LocalizationModel::DefaultLanguageCode;
}

const char* TagOf(SaveRefusal reason) {
    switch (reason) {
        case SaveRefusal::DiskFull: return "launch_disk_full";
        case SaveRefusal::CannotWrite: return "launch_cannot_write";
        case SaveRefusal::InUse: break;
    }
    return "launch_in_use";
}

/// In that language, from the strings tables; in English when even they cannot be read, as without the game's data.
std::string RefusalMessage(const LaunchOptions& options, const std::exception& error) {
    try {
        const Engine texts({{Installation::ContentFolder()}});
        const StringTable table = ReadStringTable(ChosenLanguage(options.dataFolder));
        if (const auto* refused = dynamic_cast<const SaveRefused*>(&error))
            return Format(table.at(TagOf(refused->reason)), refused->folder.string());
        return Format(table.at("launch_failed"), std::string(error.what()));
    } catch (const std::exception&) {
        return std::string("Kelpwood cannot start:\n") + error.what();
    }
}

} // namespace

void Launch(const LaunchOptions& options) {
    try {
        Play(options);
    } catch (const std::exception& error) {
        // Started from the desktop, the player would never see the line on stderr.
        Window::ShowMessage("Kelpwood", RefusalMessage(options, error));
        throw;
    }
}

void EchoLog() {
    Log::OnMessage().Subscribe(Owner(), [](LogLevel level, const std::string& text) {
        std::fprintf(stderr, "%s: %s\n", ToText(level).c_str(), WithoutColorTags(text).c_str());
    });
}

} // namespace kelp
