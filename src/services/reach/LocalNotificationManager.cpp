/*
 * Schedules a randomly chosen reminder when the game is paused and withdraws it when the game
 * resumes. OnPause picks the direction, and the two halves are linked by the identifier of the
 * current reminder and the set of scheduled ones. The platform object turns these identifiers into
 * the numbers that Reminders works with. Each return also checks whether a notification opened the
 * game, and counts each identifier once.
 */
#include "services/reach/LocalNotificationManager.h"

#include "core/analytics/StaticModule.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/device/Reminders.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(LocalNotificationManager);

namespace {

// Each number from 1 up to this needs a "reminder_" text, and BackgroundLogic draws its index with
// the same bound.
constexpr int ReminderCount = 9;
constexpr double ReminderDelay = 60; // seconds

void CancelIf(const std::string& identifier, Reminders::Status status) {
    const std::optional<int> id = ParseInt(identifier);
    // The status is compared first, so a request to withdraw a scheduled reminder leaves a
    // delivered one in place, and the other way round.
    if (id && Reminders::Current().StatusOf(*id) == status) Reminders::Current().Cancel(*id);
}

} // namespace

std::vector<LocalNotificationData> LocalNotificationCommon::gamePushData() {
    std::vector<LocalNotificationData> reminders;
    for (int number = 1; number <= ReminderCount; ++number) {
        const std::string text = LocalizationManager::GetTextByTag(Format("reminder_{0}", number));
        reminders.push_back({text, text});
    }
    return reminders;
}

std::string LocalNotificationCommon::GenerateChannelID() {
    // The remainder lies between 0 and 2147483646, so it fits a signed 32-bit number. Two calls
    // within the same microsecond give the same text.
    return ToText(std::hash<std::string>()(ToText(Clock::SinceEpoch().microseconds)) % INT32_MAX);
}

std::string LocalNotificationAndroid::SendNotification(const std::string& channelId, const std::string& title,
                                                       const std::string& body, DateTime fireTime) {
    // The identifier returned is the number from Schedule, not the channel's; CancelIf later
    // parses it back.
    return ToText(Reminders::Current().Schedule({channelId, "Android_" + channelId, "Generic notifications", true},
                                                title, body, fireTime));
}

void LocalNotificationAndroid::CancelScheduledNotification(const std::string& identifier) {
    CancelIf(identifier, Reminders::Status::Scheduled);
}
void LocalNotificationAndroid::CancelNotification(const std::string& identifier) {
    CancelIf(identifier, Reminders::Status::Delivered);
}

bool LocalNotificationAndroid::GetLastRespondedNotification(std::string& identifier, std::string& data) {
    const std::optional<Reminders::Response> response = Reminders::Current().LastResponse();
    // Both outputs are overwritten even when there is no response, so the caller keeps no old
    // values.
    identifier = response ? ToText(response->id) : "";
    data.clear(); // reminders carry none
    if (response) Log::Info("Opened by notification:{0},channel:{1}", identifier, response->channelId);
    return response.has_value();
}

void LocalNotificationManager::OnPause(bool paused) {
    Log::Info("Paused:{0} at {1}", paused, Clock::Now());
    paused ? BackgroundLogic() : ComeBackLogic();
}

std::string LocalNotificationManager::SendNotification(const std::string& title, const std::string& body,
                                                       DateTime fireTime) {
    return platformNotification->SendNotification(LocalNotificationCommon::GenerateChannelID(), title, body, fireTime);
}

void LocalNotificationManager::BackgroundLogic() {
    // A copy is needed here: the list is a temporary, and a reference to its element would dangle
    // after this statement.
    const LocalNotificationData reminder = LocalNotificationCommon::gamePushData()[Random::Range(0, ReminderCount)];
    const std::string identifier =
        SendNotification(reminder.title, reminder.content, Clock::Now().AddSeconds(ReminderDelay));
    StaticModule::LocalNofificationScheduled();
    Log::Info("Scheduled notification:{0}", identifier);
    nowBackgroundNotificationIdentifier = identifier;
    if (!identifier.empty()) scheduledNotificationInfo.insert(identifier);
}

void LocalNotificationManager::ComeBackLogic() {
    // Taking the identifier also clears the field, so a second return without a pause between has
    // nothing to withdraw.
    CancelScheduledNotification(std::exchange(nowBackgroundNotificationIdentifier, {}));
    CheckLastNotification();
}

void LocalNotificationManager::CancelScheduledNotification(const std::string& identifier) {
    // An identifier that is empty, unknown or already withdrawn is not in the set, and then
    // neither the platform nor analytics is told.
    if (scheduledNotificationInfo.erase(identifier) == 0) return;
    platformNotification->CancelScheduledNotification(identifier);
    StaticModule::LocalNofificationCancel();
}

void LocalNotificationManager::CheckLastNotification() {
    std::string identifier, data;
    if (!platformNotification->GetLastRespondedNotification(identifier, data)) return;
    // The same response may be read again on a later return; a failed insert shows it was already
    // counted.
    if (!lastRespondedNotificationInfo.insert(identifier).second) return;
    StaticModule::LocalNofificationInvokeApp();
    platformNotification->CancelNotification(identifier);
}

} // namespace kelp
