#pragma once

#include "engine/base/Fields.h"

namespace kelp {

struct PushMessage;
struct SuiteTask;

struct PushToken {
    KELP_FIELDS(token)
    std::string token;
};

struct PushTokenCallBack {
    KELP_FIELDS(success)
    bool success = false;
};

/// Tells the backend where push messages reach this device, and counts those that arrive.
class PushMessageManager {
public:
    static void Init();
    /// Whether the task completed.
    static bool LogTaskCompletion(const SuiteTask& task, const std::string& operation);
    static void OnTokenReceived(const std::string& token);
    /// The callback, which may be empty, runs only when the backend gave a readable answer.
    static void PostPushUserToken(const std::string& userToken, std::function<void(bool success)> callback);
    static void OnMessageReceived(const PushMessage& message);
};

} // namespace kelp
