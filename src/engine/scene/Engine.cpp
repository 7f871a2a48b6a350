/*
 * Runs the game frame by frame and takes it down in order at the end. Frame moves the time on,
 * then alternates component hooks, routines and the phases to which modules subscribe;
 * destruction, scene changes and the commit come last. Pausing, focus and quitting are told to
 * active components outside that sequence.
 */
#include "engine/scene/Engine.h"

#include "engine/base/Resources.h"
#include "engine/device/Input.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace kelp {
namespace {

// After a stall the game goes on from where it was, rather than racing to catch up.
constexpr double MaxFrameSeconds = 0.1;

} // namespace

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions)) {
    Resources::SetFolders(options.contentFolders);
    if (options.simulatedStart) Clock::Simulate(*options.simulatedStart);
    Get<ReferenceFinder>().find = ObjectBuilder::FindReference;
    Get<Scene>();
}

// The quitting flag is set only after OnQuit is raised, so its handlers still see IsQuitting() as
// false. The commit follows the destruction of the roots, to include what changes during it.
Engine::~Engine() {
    Guarded("quitting", [this] { OnQuit.Raise(); });
    quitting = true;
    TellActiveComponents([](Component& component) { component.OnQuit(); });
    Scene& scene = Get<Scene>();
    scene.DestroyRoots(true);
    Get<Scheduler>().Clear();
    Run(Phase::Commit);
    while (!scene.templateRoots.empty()) delete &scene.templateRoots.back()->Object();
    DestroyAll();
}

void Engine::Frame(double seconds) {
    Scene& scene = Get<Scene>();
    Scheduler& scheduler = Get<Scheduler>();
    AdvanceTime(seconds);
    scene.StartNewComponents();
    Get<Input>().BeginFrame();
    Run(Phase::Input);
    RunFixedSteps();
    scene.RunHook(Component::EachFrame);
    scheduler.Run(Scheduler::Moment::Frame);
    for (const Phase phase : {Phase::Tweens, Phase::Animation, Phase::Requests}) Run(phase);
    scene.RunHook(Component::EachLateFrame);
    for (const Phase phase : {Phase::Effects, Phase::Layout, Phase::Draw, Phase::Audio}) Run(phase);
    scheduler.Run(Scheduler::Moment::EndOfFrame);
    // Doomed objects stay until the phases and end-of-frame routines are over, and a new scene is
    // loaded only after they are gone. The commit comes last, to cover the effects of both.
    scene.DestroyDoomed();
    Guarded("loading a scene", [&scene] { scene.LoadRequested(); });
    Run(Phase::Commit);
}

void Engine::LoadScene(const std::string& name) {
    Get<Scene>().Load(name);
    // Carries out the request at once; one made during a frame waits for the same call near the
    // end of Frame.
    Get<Scene>().LoadRequested();
}

void Engine::AdvanceTime(double seconds) {
    Clock::Advance(seconds);
    Time::State& time = Get<Time::State>();
    // The cap comes before the scale: a stall of 0.5 seconds at scale 2 gives 0.2 seconds of game
    // time, while the real times still advance by 0.5.
    const double gameSeconds = std::min(seconds, MaxFrameSeconds) * time.scale;
    ++time.frameCount;
    time.realDelta = static_cast<float>(seconds);
    time.realNow += seconds;
    time.delta = static_cast<float>(gameSeconds);
    time.now += gameSeconds;
    time.unstepped += gameSeconds;
}

void Engine::RunFixedSteps() {
    Time::State& time = Get<Time::State>();
    // Code that reads the delta inside a fixed step gets the step's length; the frame's own value
    // is put back afterwards.
    const float frameDelta = std::exchange(time.delta, Time::FixedStep);
    // Runs no step, one or several, and carries the rest over: if the step were 0.02, then 0.05
    // seconds would give two steps and leave about 0.01 for the next frame.
    while (time.unstepped >= Time::FixedStep) {
        time.unstepped -= Time::FixedStep;
        Run(Phase::BeforeFixedStep);
        Get<Scene>().RunHook(Component::EachFixedStep);
        Run(Phase::Physics);
        Get<Scheduler>().Run(Scheduler::Moment::FixedStep);
        Run(Phase::AfterFixedStep);
    }
    time.delta = frameDelta;
}

void Engine::Run(Phase phase) {
    Guarded("frame", [&] { On(phase).Raise(); });
}

void Engine::SetPaused(bool isPaused) {
    // A repeated call with the same state does nothing, so listeners hear only of changes.
    if (std::exchange(paused, isPaused) == isPaused) return;
    Clock::Advance(0); // no frame has read it during the pause
    if (paused) Get<Input>().CancelTouches();
    Guarded("pausing", [this] { OnPause.Raise(paused); });
    TellActiveComponents([this](Component& component) { component.OnPause(paused); });
    Run(Phase::Commit); // no frame may follow
}

void Engine::SetFocused(bool isFocused) {
    if (std::exchange(focused, isFocused) == isFocused) return;
    // Done before the components are told, so OnFocus(false) finds the touches already cancelled.
    if (!focused) Get<Input>().CancelTouches();
    TellActiveComponents([this](Component& component) { component.OnFocus(focused); });
}

template <class Hook>
void Engine::TellActiveComponents(Hook hook) {
    // Activity is tested when each component's turn comes, so one that an earlier hook switched
    // off is passed over.
    for (Component* component : Get<Scene>().FindAll<Component>())
        if (component->IsActive()) component->Call([&] { hook(*component); });
}

} // namespace kelp
