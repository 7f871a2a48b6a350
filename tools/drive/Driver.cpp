/*
 * Runs the game frame by frame on a simulated clock and works it with one finger. Gestures are
 * built from Press, MoveTo and Release, which queue a touch and then play frames through Step;
 * Step also turns reported faults into exceptions. Reach finds where to touch and waits for the
 * target to settle. A run needs Start before any step, and Quit replaces the engine while keeping
 * the time and the device.
 */
#include "drive/Driver.h"

#include "app/Installation.h"
#include "core/app/BasicCheck.h"
#include "core/helpers/Layers.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/device/SaveStore.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace kelp {
namespace {

constexpr float RestingPixelsPerFrame = 2;
constexpr int MaxScrollStrokes = 100;
constexpr double RestBeforeReleaseSeconds = 0.3; // so that a list does not coast on

int FramesIn(double seconds) {
    return RoundToInt(seconds / Driver::FrameSeconds);
}

} // namespace

DateTime DriverOptions::StartTimeFor(int seed) {
    // A millisecond for each seed: seed 1500 starts 1.5 seconds later than the default.
    return DriverOptions().startTime + TimeSpan::FromSeconds(seed * 0.001);
}

Driver::Driver(DriverOptions driverOptions) : options(std::move(driverOptions)) {
    // Without a folder of its own a run gets the driver's fresh one, so it begins with no save.
    if (options.dataFolder.empty()) options.dataFolder = freshFolder.Path();
    options.contentFolders.push_back(Installation::ContentFolder());
    BeginRun(options.startTime, {.screenSize = options.screenSize});
}

Driver::~Driver() = default;

void Driver::BeginRun(DateTime time, const Device& device) {
    engine = std::make_unique<Engine>(EngineOptions{options.contentFolders, DataFolder(), time});
    Device::Current() = device;
    SaveStore::Current();
    if (options.echoLog) EchoLog();
}

void Driver::AddContent(const std::filesystem::path& folder) {
    if (!is_directory(folder)) throw std::runtime_error("there is no folder " + folder.string());
    // The newest folder goes to the front, and the installation's content stays last.
    options.contentFolders.insert(options.contentFolders.begin(), folder);
    Resources::SetFolders(options.contentFolders);
}

void Driver::Start(const std::string& scene) {
    // An empty scene name means that nothing has been started since the engine was made.
    if (!Scene::Current().Name().empty()) throw std::logic_error("the game is already running");
    startedScene = scene;
    // A fight counts on the base objects, which the launch would have made.
    if (scene == Scenes::MAIN) SceneObject::Create("Bootstrap").Add<BasicCheck>();
    engine->LoadScene(scene);
    Step();
}

void Driver::Quit() {
    // Both are copied before the engine goes, so that the next run carries on from them.
    const DateTime now = Clock::Now();
    const Device device = Device::Current();
    finger.reset();
    // The old engine has to go first: BeginRun builds the new one before its assignment would
    // release the old.
    engine.reset();
    BeginRun(now, device);
    ThrowOnFaults();
}

// Quit leaves a new engine without a scene, which is what Start insists on.
void Driver::Restart() {
    Quit();
    Start(startedScene);
}

void Driver::Step(int frames) {
    if (Scene::Current().Name().empty()) throw std::logic_error("the game has not been started");
    for (int i = 0; i < frames; ++i) {
        // While the app is paused no frame is played, but time still passes.
        if (engine->IsPaused())
            Clock::Jump(TimeSpan::FromSeconds(FrameSeconds));
        else
            engine->Frame(FrameSeconds);
        OnFrame.Raise();
        // Checked after the listeners have run, so that a fault they cause is thrown in the same
        // frame.
        ThrowOnFaults();
    }
}

void Driver::Play(double seconds) {
    Step(FramesIn(seconds));
}

bool Driver::PlayUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step and once more after the last: with 3 frames it is
    // asked up to 4 times, and one that holds at once costs no frame.
    for (int framesLeft = FramesIn(seconds); !condition(); Step())
        if (framesLeft-- <= 0) return false;
    return true;
}

Vec2 Driver::Reach(const Target& target) {
    if (engine->IsPaused()) throw std::logic_error("the app is paused");
    if (target.IsPoint()) return target.Position();
    Aim aim;
    const auto isAtRest = [&] {
        // Stores the new aim and compares it with the one before, so at least one frame passes
        // between two looks. Rest means that both looks found a reachable point, less than 2
        // pixels apart.
        const std::optional<Vec2> before = std::exchange(aim, target.TakeAim()).position;
        return before && aim.position && glm::distance(*before, *aim.position) < RestingPixelsPerFrame;
    };
    PlayUntil(isAtRest, PatienceSeconds);
    // Running out of patience is not an error in itself; only a target that no touch can reach is.
    if (!aim.position) throw std::runtime_error(aim.obstacle);
    return *aim.position;
}

void Driver::Hold(const Target& target, double seconds) {
    Press(Reach(target));
    Play(seconds);
    Release();
}

void Driver::Drag(const Target& from, const Target& to, double seconds) {
    Press(Reach(from));
    // The end point is read after the press, so it reflects whatever the press has moved.
    MoveTo(to.Position(), seconds);
    Release();
}

void Driver::ScrollTo(const Target& target) {
    PlayUntil([&] { return !target.Objects().empty(); }, PatienceSeconds);
    if (TryScrollTo(target, MaxScrollStrokes)) return;
    throw std::runtime_error(Format("dragging does not bring {0} into view: {1}", target, target.TakeAim().obstacle));
}

// Drags one stroke at a time and asks again after each, since the content has moved. No further
// stroke needed means success; a target that vanishes, or strokes that run out, means failure.
bool Driver::TryScrollTo(const Target& target, int mostStrokes) {
    for (int strokes = 0; strokes < mostStrokes && !target.Objects().empty(); ++strokes) {
        const std::optional<Stroke> stroke = target.StrokeIntoView();
        if (!stroke) return true;
        Press(stroke->from);
        MoveTo(stroke->to, DragSeconds);
        Play(RestBeforeReleaseSeconds);
        Release();
    }
    return false;
}

void Driver::Press(Vec2 position) {
    if (finger) throw std::logic_error("the finger is already down");
    // Set before the step, so that the finger counts as down even if that frame throws.
    finger = position;
    Input::Current().Queue({.phase = TouchPhase::Began, .position = position});
    Step();
}

void Driver::MoveTo(Vec2 position, double seconds) {
    if (!finger) throw std::logic_error("the finger is not down");
    const Vec2 start = *finger;
    // At least one frame, so that a move of no duration still arrives.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the fixed start, so errors do not add up: from 0 to 100 in 4 frames gives
        // 25, 50, 75 and 100.
        finger = Lerp(start, position, static_cast<float>(frame) / frames);
        Input::Current().Queue({.phase = TouchPhase::Moved, .position = *finger});
        Step();
    }
}

void Driver::Release() {
    if (!finger) throw std::logic_error("the finger is not down");
    Input::Current().Queue({.phase = TouchPhase::Ended, .position = *finger});
    // Cleared before the step, so that a fault in that frame does not leave the finger down.
    finger.reset();
    Step();
}

// The window is made at the first picture and then kept, so a run without pictures never opens
// one.
void Driver::PrepareDrawing() {
    if (!window) window = std::make_unique<Window>(Window::Mode::Offscreen, Device::Current().screenSize);
}

Picture Driver::Photograph() {
    PrepareDrawing();
    Renderer::Get().DrawNow();
    ThrowOnFaults();
    return Renderer::Get().Screenshot();
}

void Driver::Screenshot(const std::string& name) {
    const Picture picture = Photograph();
    // Returns only after drawing, so that faults in drawing show up even when no pictures are
    // kept.
    if (options.shotsFolder.empty()) return;
    const std::filesystem::path file = options.shotsFolder / (name + ".png");
    // The name may contain folders, which are made here.
    create_directories(file.parent_path());
    picture.SavePng(file);
}

void Driver::ThrowOnFaults() {
    const std::vector<std::string> faults = TakeFaults();
    if (!faults.empty()) throw std::runtime_error("fault: " + faults.front());
}

} // namespace kelp
