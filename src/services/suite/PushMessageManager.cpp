/*
 * Starts push messages, sends the device's token to the backend and handles what arrives. The
 * suite drives it through two callbacks: one posts each token it reports, the other logs a message
 * and counts it if it has a notification.
 */
#include "services/suite/PushMessageManager.h"

#include "core/analytics/StaticModule.h"
#include "services/backend/Models.h"
#include "services/backend/NetworkSetting.h"
#include "services/backend/WebRequestManager.h"
#include "standins/AppSuite.h"

namespace kelp {

void PushMessageManager::Init() {
    try {
        AppSuite::Current().StartPush(OnTokenReceived, OnMessageReceived);
        AppSuite::Current().Subscribe("daily",
                                      [](const SuiteTask& task) { LogTaskCompletion(task, "SubscribeAsync"); });
        Log::Info("Push messages are started");
    } catch (const std::exception& error) {
        // An exception ends here, so AppPlatformManager can go on to start the remote
        // configuration.
        Log::Error("Push messages failed to start: {0}", error.what());
    }
}

bool PushMessageManager::LogTaskCompletion(const SuiteTask& task, const std::string& operation) {
    // Cancellation takes precedence in the log, but errors that came with it are still listed
    // below.
    Log::Info(operation + (task.isCanceled       ? " canceled."
                           : task.errors.empty() ? " completed"
                                                 : " encounted an error."));
    for (const std::string& error : task.errors) Log::Info(Format("Error.{0}: ", error) + operation);
    return !task.isCanceled && task.errors.empty();
}

void PushMessageManager::OnTokenReceived(const std::string& token) {
    Log::Info("Received a registration token");
    // Nobody waits for the answer here, so the outcome shows only in the log.
    PostPushUserToken(token, nullptr);
}

void PushMessageManager::PostPushUserToken(const std::string& userToken, std::function<void(bool)> callback) {
    // The handler holds its own copy of the callback, since the reply may come after
    // PostPushUserToken has returned.
    const auto onReply = [callback](bool isError, const std::string& text) {
        if (isError) return Log::Error("Posting the push token failed: {0}", text);
        const auto reply = Models::TryRead<PushTokenCallBack>(text);
        if (!reply) return Log::Error("The reply to the push token cannot be read");
        Log::Info("Posted the push token: {0}", ToJsonText(*reply));
        Invoke(callback, reply->success);
    };
    WebRequestManager::Instance().Post(NetworkSetting::Instance().PushTokenPath, ToJsonText(PushToken{userToken}),
                                       onReply);
}

void PushMessageManager::OnMessageReceived(const PushMessage& message) {
    Log::Info("Received a message from {0}", message.from);
    // Only a message with a notification is counted; one that carries just data is logged.
    if (const auto& shown = message.notification) {
        Log::Info("title:{0},body:{1},channel:{2}", shown->title, shown->body, shown->channelId);
        StaticModule::RemoteNotificationReceive();
    }
    if (!message.link.empty()) Log::Info("link:{0}", message.link);
    // The pairs go into one log line: a=1 and b=2 give "data count:2 item key:a,value:1;item
    // key:b,value:2;".
    std::string pairs;
    for (const auto& [key, value] : message.data) pairs += Format("item key:{0},value:{1};", key, value);
    if (!pairs.empty()) Log::Info("data count:{0} {1}", message.data.size(), pairs);
}

} // namespace kelp
