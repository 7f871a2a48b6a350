/*
 * Hands the defaults to the suite, fetches the remote values, activates them and copies them into
 * the switches of RemoteControlSystem. Each step starts in the callback of the one before, and
 * Finish closes the chain whether it worked or not. SetDefaultInfo has to come before Init, which
 * passes the stored defaults on.
 */
#include "services/suite/RemoteConfigManager.h"

#include "core/app/RemoteControlSystem.h"
#include "engine/base/Log.h"
#include "services/SDKConst.h"
#include "services/suite/AppPlatformManager.h"
#include "standins/AppSuite.h"

namespace kelp {
namespace {

struct RemoteState {
    Json defaulutInfo;
    Event<bool> onInitCompleted;
    // True after a failed fetch as well; only the event's argument tells the two apart.
    bool isInit = false;
};

} // namespace

void RemoteConfigManager::SetDefaultInfo(const Json& defaults) {
    PerRun<RemoteState>().defaulutInfo = defaults;
}
bool RemoteConfigManager::IsInit() {
    return PerRun<RemoteState>().isInit;
}
Event<bool>& RemoteConfigManager::OnInitCompleted() {
    return PerRun<RemoteState>().onInitCompleted;
}
std::string RemoteConfigManager::GetDebugStr() {
    return GetSystem<RemoteControlSystem>().GetDebugString();
}

void RemoteConfigManager::Init() {
    try {
        AppSuite::Current().SetRemoteDefaults(PerRun<RemoteState>().defaulutInfo, [](const SuiteTask&) {
            Log::Info("RemoteConfig configured and ready!");
            FetchDataAsync();
        });
    } catch (const std::exception& error) {
        // A start that throws ends like a failed fetch, so listeners still get their event.
        Finish(false);
        Log::Error("RemoteConfig failed to start: {0}", error.what());
    }
}

void RemoteConfigManager::FetchDataAsync() {
    Log::Info("Remote Config Fetching data...");
    AppSuite::Current().Fetch(TimeSpan(), FetchComplete);
}

void RemoteConfigManager::FetchComplete(const SuiteTask& task) {
    Log::Info(task.isCanceled       ? "Fetch canceled."
              : task.errors.empty() ? "Fetch completed successfully!"
                                    : "Fetch encountered an error.");
    // The task serves only for the log; what happens next depends on the suite's record of its
    // last fetch.
    const FetchInfo info = AppSuite::Current().LastFetch();
    if (info.status == FetchStatus::Success) {
        // The copy waits for the activation, because the fetched values are to be in force when
        // SyncDataToLocal reads them. The record is captured by value, as the local one may be
        // gone by then.
        return AppSuite::Current().Activate([info](const SuiteTask&) {
            Log::Info("Remote data loaded and ready (last fetch time {0}).", info.fetchTime);
            SyncDataToLocal();
            Finish(true);
        });
    }
    if (info.status == FetchStatus::Pending)
        Log::Info("Latest Fetch call still pending.");
    else if (info.failureReason == FetchFailureReason::Throttled)
        Log::Info("Fetch throttled until {0}", info.throttledUntil);
    else if (info.failureReason == FetchFailureReason::Error)
        Log::Info("Fetch failed for unknown reason");
    // Any status but success ends here, a pending fetch included, and the switches keep the values
    // they had.
    Finish(false);
}

void RemoteConfigManager::SyncDataToLocal() {
    // The suite gives whole numbers as 64 bits while these switches take an int, so each is
    // converted on the way.
    const auto intOf = [](const char* key) { return SaturateToInt(GetValue<std::int64_t>(key)); };
    RemoteControlSystem& switches = GetSystem<RemoteControlSystem>();
    switches.CanShowAutoAD.SetValue(GetValue<bool>(SDKConst::REMOTE_CAN_SHOW_AUTO_AD));
    switches.CanReliveForFighting.SetValue(GetValue<bool>(SDKConst::REMOTE_CAN_RELIVE_FOR_FIGHTING));
    switches.AutoADType.SetValue(intOf(SDKConst::REMOTE_AUTO_AD_TYPE));
    switches.LevelDataBranch.SetValue(intOf(SDKConst::REMOTE_LEVEL_DATA_BRANCH));
    switches.AutoADType1TimeOffset.SetValue(intOf(SDKConst::REMOTE_AUTO_AD_TYPE1_TIME_OFFSET));
    switches.AutoADType2TimeOffset.SetValue(intOf(SDKConst::REMOTE_AUTO_AD_TYPE2_TIME_OFFSET));
    Log::Info("SyncDataToLocal GetDebugStr:" + GetDebugStr());
}

Json RemoteConfigManager::ValueOf(const std::string& key) {
    return AppPlatformManager::SuiteInitialized() ? AppSuite::Current().RemoteValue(key)
                                                  : PerRun<RemoteState>().defaulutInfo[key];
}

void RemoteConfigManager::Finish(bool success) {
    // Set before the event is raised, so a listener that asks IsInit gets true.
    PerRun<RemoteState>().isInit = true;
    OnInitCompleted().Raise(success);
}

} // namespace kelp
