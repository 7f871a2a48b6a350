/*
 * Checks the suite's dependencies and, if they are available, starts push messages and then the
 * remote configuration. The status kept for the run decides whether events and user properties are
 * passed on or dropped; nothing is queued for later.
 */
#include "services/suite/AppPlatformManager.h"

#include "engine/base/Log.h"
#include "services/suite/PushMessageManager.h"
#include "services/suite/RemoteConfigManager.h"
#include "standins/AppSuite.h"

namespace kelp {
namespace {

struct SuiteState {
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
};

} // namespace

bool AppPlatformManager::SuiteInitialized() {
    return PerRun<SuiteState>().dependencyStatus == DependencyStatus::Available;
}

void AppPlatformManager::Init(const Json& defaults) {
    Log::Info("Starting the app suite");
    // The defaults are stored before the check, because they serve as the remote values until the
    // suite is ready and are handed to it by RemoteConfigManager::Init.
    RemoteConfigManager::SetDefaultInfo(defaults);
    if (SuiteInitialized()) return;
    AppSuite::Current().CheckDependencies([](DependencyStatus status) {
        // Stored before the two services start, as SuiteInitialized reads it.
        PerRun<SuiteState>().dependencyStatus = status;
        if (!SuiteInitialized()) return Log::Error("The app suite's dependencies are not available: {0}", status);
        InitMessage();
        InitRemoteConfig();
        Log::Info("The app suite is ready");
    });
}

void AppPlatformManager::InitRemoteConfig() {
    RemoteConfigManager::Init();
}
void AppPlatformManager::InitMessage() {
    PushMessageManager::Init();
}

void AppPlatformManager::SetUserProperty(const std::string& name, const std::string& property) {
    Log::Info("SetUserProperty name:{0},property:{1}", name, property);
    if (SuiteInitialized()) AppSuite::Current().SetUserProperty(name, property);
}

void AppPlatformManager::LogEvent(const std::string& name, const Json& parameters) {
    if (SuiteInitialized()) AppSuite::Current().LogEvent(name, parameters);
}

} // namespace kelp
