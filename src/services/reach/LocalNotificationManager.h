#pragma once

#include <set>

#include "core/app/ComponentSingleton.h"

namespace kelp {

struct LocalNotificationData {
    std::string title;
    std::string content;
};

struct LocalNotificationCommon {
    /// The reminders to choose from, in the player's language.
    static std::vector<LocalNotificationData> gamePushData();
    /// A new one for each moment.
    static std::string GenerateChannelID();
};

/// A platform's notifications, by their identifiers.
class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;

    virtual std::string SendNotification(const std::string& channelId, const std::string& title,
                                         const std::string& body, DateTime fireTime) = 0;
    /// Only while it has not shown yet.
    virtual void CancelScheduledNotification(const std::string& identifier) = 0;
    /// Only while it shows.
    virtual void CancelNotification(const std::string& identifier) = 0;
    /// The notification through which the player last opened the game, if any.
    virtual bool GetLastRespondedNotification(std::string& identifier, std::string& data) = 0;
};

/// Notifications in channels, as on a phone; here the desktop shows them.
class LocalNotificationAndroid : public ILocalNotification {
public:
    std::string SendNotification(const std::string& channelId, const std::string& title, const std::string& body,
                                 DateTime fireTime) override;
    void CancelScheduledNotification(const std::string& identifier) override;
    void CancelNotification(const std::string& identifier) override;
    bool GetLastRespondedNotification(std::string& identifier, std::string& data) override;
};

/// Reminds the player of the game a minute after it went to the background, unless it is back by then.
class LocalNotificationManager : public ComponentSingleton<LocalNotificationManager> {
public:
    /// Returns the identifier.
    std::string SendNotification(const std::string& title, const std::string& body, DateTime fireTime = Clock::Now());
    void BackgroundLogic();
    void ComeBackLogic();
    void CancelScheduledNotification(const std::string& identifier);
    void CheckLastNotification();

private:
    void OnPause(bool paused) override;

    std::unique_ptr<ILocalNotification> platformNotification = std::make_unique<LocalNotificationAndroid>();
    std::set<std::string> scheduledNotificationInfo;
    std::set<std::string> lastRespondedNotificationInfo;
    std::string nowBackgroundNotificationIdentifier;
};

} // namespace kelp
