#pragma once

#include "engine/base/Json.h"

namespace kelp {

/// Starts the suite of analytics, remote configuration and push messages, and holds events back until it is ready.
class AppPlatformManager {
public:
    /// `defaults` are those of the remote configuration.
    static void Init(const Json& defaults);
    static bool SuiteInitialized();

    // These do nothing until the suite is ready.
    static void SetUserProperty(const std::string& name, const std::string& property);
    /// `parameters` is an object of whole numbers, reals and texts.
    static void LogEvent(const std::string& name, const Json& parameters = {});

private:
    static void InitRemoteConfig();
    static void InitMessage();
};

} // namespace kelp
