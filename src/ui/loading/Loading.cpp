/*
 * Leads from the title picture into the home base as a chain of waits and callbacks. OnStart
 * readies the services and, without a network, first holds the launch behind a dialog. The
 * coroutine then signs in, keeps the title up for its time and hands over to the guide step, whose
 * callback enters the game. The loading overlay and the screen fade together hide the change of
 * scene.
 */
#include "ui/loading/Loading.h"

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/config/VDebug.h"
#include "core/jobs/JobUtils.h"
#include "core/time/DataFormater.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/loading/LoadingSceneDialog.h"
#include "ui/loading/TransitionManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screens/YesNoDialog.h"

namespace kelp {

KELP_COMPONENT(Loading);

namespace {

constexpr float ServiceStartTime = 1; // seconds
constexpr float OverlayTime = 2;      // seconds
constexpr float FadeTime = 0.5f;      // seconds, each way

LaunchNeeds& Links() {
    return Needs<LaunchNeeds>();
}

} // namespace

KELP_NEEDS(LaunchNeeds);

bool Loading::IsNetworkReachability() {
    return Device::Current().hasNetwork;
}

void Loading::OnStart() {
    Log::SetEnabled(false);
    FixImgBG(*imgBGTran);
    Guarded("starting the outside services", [] { Links().startServices(); });
    // The dialog may call this much later, so the launch starts only if this component still
    // exists.
    const Action goOn = IfAlive(this, [this] { StartRoutine(Launch()); });
    if (IsNetworkReachability()) return goOn();
    GetDialog<YesNoDialog>().Show(LocalizationManager::GetTextByTag("yes_no_lose_data_title"),
                                  LocalizationManager::GetTextByTag("yes_no_lose_data"), goOn,
                                  LocalizationManager::GetTextByTag("got_it"));
}

Routine Loading::Launch() {
    co_yield Wait::RealSeconds(ServiceStartTime);
    Guarded("signing in", SignIn); // the launch does not depend on it
    // Counted from the start of the sign-in, whose outcome is not looked at.
    co_yield Wait::Seconds(_waitDuration);
    StaticModule::GameFlow_LoadingCompleted();
    _loadingLine->SetActive(false);
    Links().firstGuideStep(IfAlive(this, [this] { EnterGame(); }));
}

void Loading::SignIn() {
    GameStatic& counters = App::Instance().GameStatic;
    // The first login time is written while it is still unset, so later launches keep the original
    // one.
    if (counters.IsFirstLoginTimeUnset()) {
        counters.SetFirstLoginTime(DataFormater::NowTimeStamp());
        VDebug::Log("First login in " + Clock::Now().ToDateString());
    }
    // Skips a flag that is already true, so further launches on the second day do not set it
    // again.
    if (counters.IsSecondDay() && !counters.HaveSecondDayLogin.Value()) counters.HaveSecondDayLogin.SetValue(true);
    Links().signIn();
}

void Loading::EnterGame() {
    // Showing the overlay clears HomeLoaded, so it has to come before the game is entered:
    // clearing it after the home scene had set it would leave the overlay waiting.
    GetDialog<LoadingSceneDialog>().Show(LoadingSceneType::Build);
    JobUtils::Delay(this, OverlayTime, [] {
        // The game is entered about 2.5 seconds after the overlay appears: 2 of delay and 0.5 of
        // fading to black. These callbacks capture nothing, so they do not need this component to
        // outlive the scene.
        TransitionManager::Instance().Transition(
            FadeTime, [] { App::Instance().EnterGame(); }, FadeTime, nullptr, true);
    });
}

} // namespace kelp
