#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Clock.h"

namespace kelp {

/// Notifications that the desktop shows at a set time, also while the game is minimised and runs no frames.
/// In tools and tests they are only kept track of.
class Reminders {
public:
    enum class Status { Unknown, Scheduled, Delivered };

    struct Channel {
        std::string id, name, description;
        bool isImportant = false;
    };
    /// A reminder that the player clicked.
    struct Response {
        int id = 0;
        std::string channelId;
    };

    static Reminders& Current() { return PerRun<Reminders>(); }
    Reminders();
    ~Reminders();

    /// Returns the reminder's identifier.
    int Schedule(const Channel& channel, const std::string& title, const std::string& text, DateTime fireTime);
    Status StatusOf(int id) const;
    /// Keeps it from showing, or takes it off the screen.
    void Cancel(int id);
    std::optional<Response> LastResponse();
    /// What a click on the notification does.
    void Click(int id);

private:
    struct Reminder;

    std::map<int, std::unique_ptr<Reminder>> reminders;
    std::optional<Response> lastResponse;
    int lastId = 0;
};

} // namespace kelp
