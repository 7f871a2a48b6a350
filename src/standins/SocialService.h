#pragma once

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/render/Sprite.h"
#include "standins/OutsideService.h"

namespace kelp {

/// The social service's answer to any request.
struct SocialResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
    Json dictionary;
    Sprite picture;
};

/// The social network: app events, app links and the player's account there.
class SocialService : public OutsideService<SocialService> {
public:
    using Done = std::function<void(const SocialResult&)>;
    static std::unique_ptr<SocialService> MakeStandIn();

    virtual bool IsInitialized() const = 0;
    /// `onHideApp` gets false while a screen of the service covers the game, and true afterwards.
    virtual void Initialize(Action done, std::function<void(bool isGameShown)> onHideApp) = 0;
    virtual void ActivateApp() = 0;
    /// `parameters` is an object or null.
    virtual void LogAppEvent(const std::string& name, const Json& parameters) = 0;
    virtual void FetchDeferredAppLink(Done done) = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, Done done) = 0;
    virtual void LogOut() = 0;
    /// Empty while nobody is logged in.
    virtual std::string UserId() const = 0;
    virtual void GraphGet(const std::string& query, Done done) = 0;
};

} // namespace kelp
