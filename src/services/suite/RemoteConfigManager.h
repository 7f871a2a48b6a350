#pragma once

#include "engine/base/Event.h"
#include "engine/base/Json.h"

namespace kelp {

struct SuiteTask;

/// Fetches the remote configuration once in a run and copies it into the saved switches of RemoteControlSystem.
class RemoteConfigManager {
public:
    static void SetDefaultInfo(const Json& defaults);
    static void Init();
    static void FetchDataAsync();
    static void FetchComplete(const SuiteTask& task);
    static void SyncDataToLocal();

    /// A fetch has ended, one way or the other.
    static bool IsInit();
    /// Raised with whether the switches were renewed.
    static Event<bool>& OnInitCompleted();
    static std::string GetDebugStr();

    /// T is bool, std::int64_t, double or std::string. Before the suite is ready it gives the default.
    template <class T>
    static T GetValue(const std::string& key) {
        const Json value = ValueOf(key);
        if constexpr (std::is_same_v<T, bool>) {
            return value.AsBool();
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return value.AsInteger();
        } else if constexpr (std::is_same_v<T, double>) {
            return value.AsNumber();
        } else {
            static_assert(std::is_same_v<T, std::string>, "Try get not support type.");
            return value.IsString() || value.IsNull() ? value.AsString() : value.Dump();
        }
    }

private:
    static Json ValueOf(const std::string& key);
    static void Finish(bool success);
};

} // namespace kelp
