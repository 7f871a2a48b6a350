#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Runs the launch: starts the outside services, signs in, and leads from the title picture into the home base.
class Loading : public Component {
public:
    KELP_FIELDS(imgBGTran, _waitDuration, _loadingLine)

    static bool IsNetworkReachability();

private:
    void OnStart() override;
    Routine Launch();
    static void SignIn();
    void EnterGame();

    Ref<UiRect> imgBGTran;
    float _waitDuration = 1;       // seconds for which the title stays once the sign-in has begun
    Ref<SceneObject> _loadingLine; // the title's "Loading", gone once the launch has loaded and the story may show
};

} // namespace kelp
