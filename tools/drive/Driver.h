#pragma once

#include "TemporaryFolder.h"
#include "app/Launch.h"
#include "drive/Target.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

namespace kelp {

class Window;
struct Picture;

struct DriverOptions {
    /// The game seeds its randomness with the milliseconds of its start, so there are a thousand seeds.
    static DateTime StartTimeFor(int seed);

    std::vector<std::filesystem::path> contentFolders; // searched before the game's data
    std::filesystem::path shotsFolder;                 // without one, screenshots are drawn but not kept
    std::filesystem::path dataFolder;                  // a save to continue and keep; without one, a fresh one
    Vec2Int screenSize = Device().screenSize;
    DateTime startTime{2026, 3, 2, 10}; // a Monday; it also seeds the run's randomness
    bool echoLog = false;
};

/// Plays the real game as a player would: by touches, on a simulated clock and a save of its own. It draws only the
/// frames that it photographs. Whatever cannot be done throws, saying what was seen, and so does any fault.
///
/// A run always exists. Before Start and after Quit it has no scene: the time to preset the save, device and clock.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    /// How long a control may take to appear and come to rest before touching it fails.
    static constexpr double PatienceSeconds = 3;
    static constexpr double DragSeconds = 0.3;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    /// Lets the files of a folder hide the game's own.
    void AddContent(const std::filesystem::path& folder);

    void Start(const std::string& scene = StartScene);
    /// Ends the run as the player would. The save, the device and the clock stay.
    void Quit();
    /// Quits and starts the same scene as before.
    void Restart();

    /// While the app is paused only the wall clock moves.
    void Step(int frames = 1);
    void Play(double seconds);
    /// Whether the condition came true in time.
    bool PlayUntil(const std::function<bool()>& condition, double seconds);

    /// Waits until a touch would reach the target, and returns where, in pixels.
    Vec2 Reach(const Target& target);
    void Tap(const Target& target) { Hold(target, 0); }
    void Hold(const Target& target, double seconds);
    void Drag(const Target& from, const Target& to, double seconds = DragSeconds);
    /// Drags the list that holds the target until the target is in view.
    void ScrollTo(const Target& target);
    /// The same, but false when that does not work within so many strokes.
    bool TryScrollTo(const Target& target, int mostStrokes);

    // One finger, in pixels from the bottom left. Each takes at least one frame.
    void Press(Vec2 position);
    void MoveTo(Vec2 position, double seconds = 0);
    void Release();

    /// Makes sure of a graphics context, for callers that use the Renderer themselves.
    void PrepareDrawing();
    /// Draws the scene as it stands.
    Picture Photograph();
    /// Saves a photograph as NAME.png in the shots folder.
    void Screenshot(const std::string& name);

    static void ThrowOnFaults();

    /// Raised after every frame, through restarts too.
    Event<> OnFrame;

private:
    void BeginRun(DateTime time, const Device& device);

    DriverOptions options;
    TemporaryFolder freshFolder;
    std::unique_ptr<Window> window; // outlives the engine, whose textures are in its context
    std::unique_ptr<Engine> engine;
    std::string startedScene = StartScene;
    std::optional<Vec2> finger;
};

} // namespace kelp
