/*
 * Keeps the current and previous scene names in state that belongs to the run, so the static
 * methods need no SceneManager object.
 */
#include "core/app/SceneManager.h"

#include "engine/scene/Scene.h"

namespace kelp {
namespace {

struct SceneHistory {
    std::string current;
    std::string previous;
};

} // namespace

SceneManager::SceneManager() {
    PerRun<SceneHistory>() = {Scene::Current().Name(), ""};
}

void SceneManager::LoadScene(const std::string& sceneName) {
    // The right side is built first: loading Game from Home stores {Game, Home}.
    PerRun<SceneHistory>() = {sceneName, CurrentScene()};
    // Reads the stored name because sceneName may refer to the record just overwritten, as in
    // LoadScene(PreviousScene()).
    Scene::Current().Load(CurrentScene());
}

const std::string& SceneManager::CurrentScene() {
    return PerRun<SceneHistory>().current;
}
const std::string& SceneManager::PreviousScene() {
    return PerRun<SceneHistory>().previous;
}

} // namespace kelp
