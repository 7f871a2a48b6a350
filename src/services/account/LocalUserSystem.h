#pragma once

#include "core/app/KelpSystem.h"
#include "engine/base/Event.h"
#include "services/account/UserService.h"

namespace kelp {

/// The guest account. Nothing in the game waits for it, and a failed sign-in ends in an offline user.
class LocalUserSystem : public KelpSystem {
public:
    void Init() override {}

    // Each callback runs once the result, if there is one, has been stored.
    void GuestLogin(Action onLoginCompleted);
    /// The callback runs twice, once for each service.
    void FetchIpInfo(Action onFetchIpCompleted);
    void FetchGameConfig(Action onFetchGameConfigCompleted);

    void UpdateProfile(const std::string& profileJson) { Service().UpdateUserProfile(profileJson); }
    /// Reports who invited this player.
    void SetReferUser(const std::string& userId);
    void SetUpdateHeadIcon(int index);
    void SetUpdateUserName(const std::string& name);

    /// Chosen on first use, for the whole run.
    AbstractUserService& Service();

    Event<> OnUserNameChange;
    Event<> OnUserHeadIconChange;

private:
    void GuestLoginCompleted(const Models::User& user, bool ok);
    void FetchIpInfo1Completed(const Models::IPInfo& info, bool ok);
    void FetchIpInfo2Completed(const Models::IPInfo& info, bool ok);
    void FetchGameConfigCompleted(const Models::GameConfigs& config, bool ok);
    void PostUserInfo();

    Action _onGuestLoginCompleted;
    Action _onFetchIpCompleted;
    Action _onFetchGameConfigCompleted;
    std::unique_ptr<AbstractUserService> _service;
};

} // namespace kelp
