/*
 * Starts the game's root object, switches scenes and shuts the systems down. The constructor runs
 * in a fixed order: random numbers and scene elements first, then the check of needs, the event
 * links and at last the systems. Entering a scene loads it and then reports the step to analytics.
 */
#include "core/app/App.h"

#include "core/analytics/StaticModule.h"
#include "core/app/Needs.h"
#include "core/app/Product.h"
#include "core/config/VDebug.h"
#include "core/elements/SceneElementManager.h"
#include "core/jobs/JobUtils.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"

namespace kelp {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float ChangeSceneDelay = 0.5f;  // seconds
constexpr float LaunchScreensTime = 1.5f; // seconds after which the launch's screens are dropped

} // namespace

KelpSystem& detail::SystemOfApp(const SystemClass& systemClass) {
    return App::Instance().SystemGroup.Get(systemClass);
}

App::App() {
    const int seed = Clock::Now().Millisecond();
    Random::Seed(seed);
    SceneElementManager::Instance().Init();
    Engine::Current().targetFrameRate = FramesPerSecond;
    CheckNeeds();
    LinkLayers();
    InitSystem();
    // Model is a member and so exists before this body runs, which lets the line read the player's
    // day.
    VDebug::Log(
        Format("App instantiate. seed:{0},version:{1},day:{2}", seed, Product::Version, Model.GetNewPlayerDay()));
}

void App::EnterGame() {
    SceneManager::LoadScene(SceneManager::GameStageScene);
    StaticModule::GameFlow_EnterGame();
    // Scheduled at every entry, so listeners of OnLaunchScreensShown must cope with hearing it
    // more than once.
    JobUtils::Delay(this, LaunchScreensTime, [this] { OnLaunchScreensShown.Raise(); });
}

// The event follows 2 seconds after this call: 0.5 for the change of scene and 1.5 inside
// EnterGame.
void App::EnterGameWithChangeScene() {
    JobUtils::Delay(this, ChangeSceneDelay, [this] { EnterGame(); });
}

void App::EnterHome() {
    SceneManager::LoadScene(SceneManager::HomeScene);
    StaticModule::GameFlow_EnterHome();
}

void App::OnDispose() {
    UnloadSystem();
    VDebug::Log("App destory.");
}

} // namespace kelp
