/*
 * Sends the account's requests to the backend or, in the mockup, answers them on the spot. A
 * backend request hands WebRequestManager a callback that, for the fetches and the sign-in, turns
 * the reply text into a record and a flag for the caller. The sign-in also touches shared state:
 * beforehand it reads the result of the IP lookup from the local user, and afterwards it drops a
 * token that was refused. An IP lookup that has finished by then therefore adds city and country
 * to the sign-in.
 */
#include "services/account/UserService.h"

#include "core/app/App.h"
#include "core/config/GameConfig.h"
#include "core/config/VDebug.h"
#include "core/save/PlayerDataStorage.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/Machine.h"
#include "services/account/LocalUserData.h"
#include "services/backend/NetworkSetting.h"
#include "services/backend/WebRequestManager.h"

namespace kelp {
namespace {

// An error and a text that cannot be read as the record end alike, in a default record and false,
// so the caller must look at the flag first.
template <class Record>
void Report(const AbstractUserService::Done<Record>& done, bool isError, const std::string& text) {
    const std::optional<Record> record = isError ? std::nullopt : Models::TryRead<Record>(text);
    done(record.value_or(Record()), record.has_value());
}

/// How the backend says that the token a request carried is unknown to it or has expired: 401 Unauthorized.
bool IsTokenRefused(bool isError, const std::string& error) {
    return isError && error == HttpReply::StatusError(401);
}

// Blanks the token so that the reply can be logged without it. The sign-in calls this only after
// the same text has been read as a user.
std::string WithoutToken(const std::string& userJson) {
    Json user = Json::Parse(userJson);
    user.Set("token", "");
    return user.Dump();
}

} // namespace

// The save holds the enum's number, so renumbering UserType would change what existing saves mean.
UserType AbstractUserService::GetUserType() {
    return static_cast<UserType>(PlayerDataStorage::GetUserType());
}

void UserServiceStub::GuestLogin(Done<Models::User> done) {
    Models::User guest;
    guest.device_id = Device::Current().uniqueId + GameConfig::Instance().DebugUserString;
    // Without a valid place the two fields keep their defaults and the sign-in goes ahead.
    if (const std::optional<Models::IPInfo>& place = App::Instance().LocalUser->IpGroup.GetValidIp()) {
        guest.city = place->city;
        guest.country = place->country;
    }
    WebRequestManager::Instance().Post(
        "auth/signinD", ToJsonText(guest), [done](bool isError, const std::string& text) {
            // The token is held in two places, and clearing only one would leave the refused token
            // in the other.
            if (IsTokenRefused(isError, text)) {
                App::Instance().LocalUser->SetToken("");
                WebRequestManager::Instance().user_token.clear();
            }
            std::optional<Models::User> user = isError ? std::nullopt : Models::TryRead<Models::User>(text);
            if (!user) return done({}, false);
            VDebug::Log("user login:" + WithoutToken(text));
            // These two fields are set here after reading, so whatever the reply says about them
            // is overwritten.
            user->IsFetchFormService = true;
            user->Type = GetUserType();
            done(*user, true);
        });
}

void UserServiceStub::FetchGameConfig(Done<Models::GameConfigs> done) {
    const auto onReply = [done](bool isError, const std::string& text) {
        if (!isError) VDebug::Log("FetchGameConfig", text);
        Report(done, isError, text);
    };
    WebRequestManager::Instance().Get("game/config2", onReply, false);
}

void UserServiceStub::FetchIPInfo1(Done<Models::IPInfo> done) {
    const auto onReply = [done](bool isError, const std::string& text) {
        isError ? VDebug::LogError("FetchIP", text) : VDebug::Log("FetchIP", "ip info 1 is:" + text);
        Report(done, isError, text);
    };
    WebRequestManager::Instance().Get(NetworkSetting::Instance().IpLookupUrl1, onReply, true);
}

void UserServiceStub::FetchIPInfo2(Done<Models::IPInfo> done) {
    const auto onReply = [done](bool isError, const std::string& text) {
        VDebug::Log(isError ? text : "ip info 2 is:" + text);
        Report(done, isError, text);
    };
    WebRequestManager::Instance().Get(NetworkSetting::Instance().IpLookupUrl2, onReply, true);
}

// Both fields go into the request even if only one has changed. Success means that the request did
// not fail; the reply's text is not read.
void UserServiceStub::UpdateUserInfo(std::function<void(bool)> done, const std::string& userName,
                                     const std::string& avatarURL) {
    Json payload;
    payload.Set("username", userName);
    payload.Set("avatar_url", avatarURL);
    WebRequestManager::Instance().Post("/user/info", payload.Dump(),
                                       [done](bool isError, const std::string&) { done(!isError); });
}

// The token in use is cut out of the reply as plain text, which works for an error text as well as
// for JSON, to keep it out of the log.
void UserServiceStub::UpdateUserProfile(const std::string& profile) {
    Json payload;
    payload.Set("profile", profile);
    WebRequestManager::Instance().Post(
        "/user/updateUserProfile", payload.Dump(), [](bool isError, const std::string& text) {
            // The backend may answer with the user's whole record.
            const std::string reply = ReplaceAll(text, WebRequestManager::Instance().user_token, "");
            VDebug::Log((isError ? "updateUserProfile err:" : "updateUserProfile :") + reply);
        });
}

void UserServiceMockup::GuestLogin(Done<Models::User> done) {
    Models::User guest;
    guest.device_id = Device::Current().uniqueId;
    guest.username = "MockupLoginName";
    done(guest, true);
}

// The mockup's FetchIPInfo2 forwards here, so both lookups give the same address and leave the
// record's other fields at their defaults.
void UserServiceMockup::FetchIPInfo1(Done<Models::IPInfo> done) {
    done({.ip = Machine::OwnAddress()}, true);
}

} // namespace kelp
