#include "ui/loading/LoadingScenePage.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Scene.h"
#include "ui/numbers/ProgressBarFilled.h"

namespace kelp {

KELP_COMPONENT(LoadingScenePage);

namespace {

constexpr float FullBarTime = 0.2f; // seconds

} // namespace

void LoadingScenePage::Show(const std::string& sceneName) {
    _progress->Reset(0);
    StartRoutine(Load(sceneName));
    _mainPage->SetActive(true);
}

void LoadingScenePage::ExitPage() {
    _mainPage->SetActive(false);
}

// A scene loads within one frame, so there is no progress short of all of it to show.
Routine LoadingScenePage::Load(std::string sceneName) {
    _progress->UpdateProgress(1);
    co_yield Wait::Seconds(FullBarTime);
    Scene::Current().Load(sceneName);
}

} // namespace kelp
