#pragma once

#include "core/app/Needs.h"
#include "engine/scene/Component.h"

namespace kelp {

/// What the launch asks of the outside services and of the home base.
struct LaunchNeeds {
    Need<void()> startServices{"LaunchNeeds.startServices"};
    /// Signs in as a guest and then fetches what the backend keeps for the game; the launch does not wait for it.
    Need<void()> signIn{"LaunchNeeds.signIn"};
    /// Shows the build guide's first step if it is the next one, and goes on once it is done; else at once.
    Need<void(Action goOn)> firstGuideStep{"LaunchNeeds.firstGuideStep"};
};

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
