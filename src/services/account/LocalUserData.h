#pragma once

#include "core/save/PersistenceData.h"
#include "services/backend/Models.h"

namespace kelp {

/// What the two geolocation services said of the device in this run.
struct IpInfoGroup {
    bool HaveValidIp() const { return IPInfo_1 || IPInfo_2; }
    const std::optional<Models::IPInfo>& GetValidIp() const { return IPInfo_1 ? IPInfo_1 : IPInfo_2; }
    /// False for a few listed cities, countries and companies.
    bool IsIPAvailable() const;

    std::optional<Models::IPInfo> IPInfo_1;
    std::optional<Models::IPInfo> IPInfo_2;
};

/// The signed-in user. Only the token, the head picture and the organic flag outlast the run.
class LocalUserData {
public:
    static constexpr const char* TokenSaveID = "user_token";
    static constexpr const char* OrganicInstallKey = "OrganicInstall";

    /// From the credential store; one that an earlier version left in the save is moved there first.
    static std::string ReadSavedToken();

    /// Also takes over the head picture, on a new install the profile, and the token of a record from the backend.
    void SetUser(Models::User user);
    void ResetUser() { User = {}; }
    void SetToken(const std::string& value);
    void SetNetGameConfig(Models::GameConfigs config);
    void SetIpInfo1(Models::IPInfo info);
    void SetIpInfo2(Models::IPInfo info);

    bool isLogin() const { return !Token.empty(); }
    bool IsSocialLogin() const { return !User.social_id.empty(); }
    bool GetIsOrganic() const;
    void SetIsOrganic(bool isOrganic);
    bool CanRedeem() const { return !GetIsOrganic(); }
    void OpenRedeem();

    std::string Token = ReadSavedToken();
    IpInfoGroup IpGroup;
    Models::User User;
    std::optional<Models::GameConfigs> NetGameConfig;
    std::string InviteShareLink;
    Event<bool> OnCanRedeemValueChange;
    PersistenceData<int> PlayerHeadID{"LocalUserData_PlayerHeadID", 0};
};

} // namespace kelp
