#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

class ProgressBarFilled;

/// A page with a progress bar to show over a scene change.
class LoadingScenePage : public ComponentSingleton<LoadingScenePage> {
public:
    KELP_FIELDS(_progress, _mainPage)

    void Show(const std::string& sceneName);
    void ExitPage();

private:
    Routine Load(std::string sceneName);

    Ref<ProgressBarFilled> _progress;
    Ref<SceneObject> _mainPage;
};

} // namespace kelp
