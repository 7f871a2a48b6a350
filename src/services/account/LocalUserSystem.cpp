#include "services/account/LocalUserSystem.h"

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/config/VDebug.h"
#include "services/account/LocalUserData.h"
#include "services/backend/NetworkSetting.h"
#include "services/backend/WebRequestManager.h"

namespace kelp {
namespace {

LocalUserData& LocalUser() {
    return *App::Instance().LocalUser;
}

void ReportReturn() {
    const double days = App::Instance().Model.GetCurrentDay();
    if (days > 6)
        StaticModule::LoginSevenDay();
    else if (days > 2)
        StaticModule::LoginThirdDay();
    else if (days > 1)
        StaticModule::LoginSecondDay();
}

} // namespace

AbstractUserService& LocalUserSystem::Service() {
    if (_service) return *_service;
    if (NetworkSetting::Instance().OpenUserServiceStub) return *(_service = std::make_unique<UserServiceStub>());
    return *(_service = std::make_unique<UserServiceMockup>());
}

void LocalUserSystem::GuestLogin(Action onLoginCompleted) {
    _onGuestLoginCompleted = std::move(onLoginCompleted);
    Service().GuestLogin(std::bind_front(&LocalUserSystem::GuestLoginCompleted, this));
}

void LocalUserSystem::GuestLoginCompleted(const Models::User& user, bool ok) {
    ReportReturn();
    if (!ok) return UserServiceMockup().GuestLogin(std::bind_front(&LocalUserSystem::GuestLoginCompleted, this));
    LocalUser().SetUser(user);
    if (user.IsFetchFormService) WebRequestManager::Instance().user_token = user.token;
    Invoke(_onGuestLoginCompleted);
    StaticModule::SetAccount(ToText(user.user_id));
}

void LocalUserSystem::FetchIpInfo(Action onFetchIpCompleted) {
    _onFetchIpCompleted = std::move(onFetchIpCompleted);
    Service().FetchIPInfo1(std::bind_front(&LocalUserSystem::FetchIpInfo1Completed, this));
    Service().FetchIPInfo2(std::bind_front(&LocalUserSystem::FetchIpInfo2Completed, this));
}

void LocalUserSystem::FetchIpInfo1Completed(const Models::IPInfo& info, bool ok) {
    if (ok) LocalUser().SetIpInfo1(info);
    Invoke(_onFetchIpCompleted);
}

void LocalUserSystem::FetchIpInfo2Completed(const Models::IPInfo& info, bool ok) {
    if (ok) LocalUser().SetIpInfo2(info);
    Invoke(_onFetchIpCompleted);
}

void LocalUserSystem::FetchGameConfig(Action onFetchGameConfigCompleted) {
    _onFetchGameConfigCompleted = std::move(onFetchGameConfigCompleted);
    Service().FetchGameConfig(std::bind_front(&LocalUserSystem::FetchGameConfigCompleted, this));
}

void LocalUserSystem::FetchGameConfigCompleted(const Models::GameConfigs& config, bool ok) {
    if (ok) LocalUser().SetNetGameConfig(config);
    Invoke(_onFetchGameConfigCompleted);
}

void LocalUserSystem::SetReferUser(const std::string& userId) {
    Json payload;
    payload.Set("refer_user", userId);
    WebRequestManager::Instance().Post("/user/refer/set", payload.Dump(), nullptr);
}

void LocalUserSystem::SetUpdateHeadIcon(int index) {
    VDebug::Log("update head icon :" + ToText(index));
    LocalUser().User.avatar_url = ToText(index);
    PostUserInfo();
    OnUserHeadIconChange.Raise();
}

void LocalUserSystem::SetUpdateUserName(const std::string& name) {
    VDebug::Log("update user name :" + name);
    LocalUser().User.username = name;
    PostUserInfo();
    OnUserNameChange.Raise();
}

void LocalUserSystem::PostUserInfo() {
    Service().UpdateUserInfo([](bool) {}, LocalUser().User.username, LocalUser().User.avatar_url);
}

} // namespace kelp
