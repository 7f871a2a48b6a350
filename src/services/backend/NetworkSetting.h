#pragma once

#include "core/config/ScriptableSingleton.h"

namespace kelp {

/// How the game talks to its account backend, whose address is in Configs.
class NetworkSetting : public ScriptableSingleton<NetworkSetting> {
public:
    KELP_FIELDS(OpenUserServiceStub, NetConnectTimeout, CipherKey, PushTokenPath, IpLookupUrl1, IpLookupUrl2,
                ExcludedCompanies)

    bool OpenUserServiceStub = false; // signs in at the backend rather than offline
    int NetConnectTimeout = 30;       // seconds
    std::string CipherKey;            // 32 letters and digits, the same as the backend's
    std::string PushTokenPath;
    std::string IpLookupUrl1; // public geolocation services; an empty one is not asked
    std::string IpLookupUrl2;
    std::vector<std::string> ExcludedCompanies; // in lower case; see IpInfoGroup::IsIPAvailable
};

} // namespace kelp
