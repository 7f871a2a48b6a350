#include "services/account/LocalUserData.h"

#include "core/config/Configs.h"
#include "core/config/VDebug.h"
#include "core/save/Storage.h"
#include "engine/base/Strings.h"
#include "engine/device/CredentialStore.h"
#include "services/account/KelpProfile.h"
#include "services/backend/NetworkSetting.h"

namespace kelp {
namespace {

constexpr std::string_view ExcludedCities[] = {"Cupertino", "San JosÃ©", "San Jose", "Reno", "Austin"};
constexpr std::string_view ExcludedCountry = "SG";

bool IsExcluded(const std::optional<Models::IPInfo>& info, std::string Models::IPInfo::*country) {
    if (!info) return false;
    const auto isOwner = [org = ToLower(info->org)](const std::string& name) {
        return org.find(name) != std::string::npos;
    };
    return std::ranges::count(ExcludedCities, info->city) > 0 || (*info).*country == ExcludedCountry ||
           std::ranges::any_of(NetworkSetting::Instance().ExcludedCompanies, isOwner);
}

} // namespace

bool IpInfoGroup::IsIPAvailable() const {
    return !IsExcluded(IPInfo_1, &Models::IPInfo::country) && !IsExcluded(IPInfo_2, &Models::IPInfo::countryCode);
}

std::string LocalUserData::ReadSavedToken() {
    CredentialStore& credentials = CredentialStore::Current();
    // The stand-in's token is not worth asking the player to unlock a keyring for.
    if (!Configs::Instance().apiHost.empty()) credentials.UseSecretService();
    if (Storage::Instance().HasKey(TokenSaveID)) {
        if (credentials.Get(TokenSaveID).empty())
            credentials.Set(TokenSaveID, Storage::Instance().GetString(TokenSaveID));
        Storage::Instance().EraseKey(TokenSaveID);
    }
    return credentials.Get(TokenSaveID);
}

void LocalUserData::SetUser(Models::User user) {
    VDebug::Log("Receive local user data");
    User = std::move(user);
    // An offline record has no token: the saved one waits for the next sign-in at the backend.
    if (User.IsFetchFormService) SetToken(User.token);
    if (!KelpProfile::IsInit() && !User.profile.empty()) {
        VDebug::Log("KelpProfile", "KelpProfile is not init, so use remote . " + User.profile);
        KelpProfile::UpdateLocalJsonData(User.profile);
    }
    if (const std::optional<int> head = User.GetHeadID()) PlayerHeadID.SetValue(*head);
}

void LocalUserData::SetToken(const std::string& value) {
    Token = value;
    CredentialStore::Current().Set(TokenSaveID, value);
}

void LocalUserData::SetNetGameConfig(Models::GameConfigs config) {
    VDebug::Log("Receive NetGameConfig");
    NetGameConfig = std::move(config);
    if (GetIsOrganic() && NetGameConfig->canRedeem) OpenRedeem();
}

void LocalUserData::SetIpInfo1(Models::IPInfo info) {
    VDebug::Log("Receive ip info 1");
    IpGroup.IPInfo_1 = std::move(info);
}

void LocalUserData::SetIpInfo2(Models::IPInfo info) {
    VDebug::Log("Receive ip info 2");
    IpGroup.IPInfo_2 = std::move(info);
}

bool LocalUserData::GetIsOrganic() const {
    return Storage::Instance().GetInt(OrganicInstallKey, 1) == 1;
}
void LocalUserData::SetIsOrganic(bool isOrganic) {
    Storage::Instance().SetBool(OrganicInstallKey, isOrganic);
}

void LocalUserData::OpenRedeem() {
    SetIsOrganic(false);
    OnCanRedeemValueChange.Raise(true);
}

} // namespace kelp
