#pragma once

#include "core/analytics/GameStatic.h"
#include "core/app/AppCurrencyModel.h"
#include "core/app/AppModel.h"
#include "core/app/SceneManager.h"
#include "core/app/Singleton.h"
#include "core/app/SystemGroup.h"

namespace kelp {

class LocalUserData;

/// Has no content: the remote switches live in RemoteControlSystem.
struct AppRemoteConfig {};

/// The root of the game: owns the shared models and the systems, from its first use to the end of the run.
class App : public Singleton<App> {
public:
    template <class T>
    T& GetSystem() const {
        return SystemGroup.GetSystem<T>();
    }

    /// Loads the home base.
    void EnterGame();
    void EnterGameWithChangeScene();
    void EnterHome();

    AppModel Model;
    AppCurrencyModel CurrencyModel;
    kelp::SceneManager SceneManager;
    std::shared_ptr<LocalUserData> LocalUser;
    kelp::GameStatic GameStatic;
    AppRemoteConfig RemoteConfig;
    kelp::SystemGroup SystemGroup; // after the models, which its systems may use to the last
    bool IsBasicComponentLoaded = false;
    /// A while after the home base is entered, once the launch's screens have had their time: those of them that
    /// are not open may go.
    Event<> OnLaunchScreensShown;

private:
    friend Singleton;
    App();

    /// Defined in app/Links.cpp: has the systems hear the events that core raises.
    void LinkLayers();
    /// Defined in app/Systems.cpp: makes the account's local record and registers the systems in their order.
    void InitSystem();
    void UnloadSystem() { SystemGroup.UnregisterAll(); }
    void OnDispose() override;
};

} // namespace kelp
