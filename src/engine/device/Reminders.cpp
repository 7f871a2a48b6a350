/*
 * Shows desktop notifications at their time, each from a thread of its own that sleeps until then.
 * Schedule starts the thread; afterwards it and the game share just the atomic click flag, which
 * LastResponse collects. Status is worked out from the clock and not from the thread, so it also
 * works where no desktop is connected.
 */
#include "engine/device/Reminders.h"

#include <libnotify/notify.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/device/Desktop.h"

namespace kelp {
namespace {

// The longest a click waits before the thread looks for it.
constexpr std::chrono::milliseconds ClickPollInterval{200};

struct Notice {
    std::string title, text;
    bool isImportant;
};

/// False when it was told to stop first.
bool Sleep(const std::stop_token& stop, std::chrono::microseconds duration) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so the wait ends by time or by a stop request. A delay of zero
    // or less ends at once, which shows an overdue reminder immediately.
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

/// Runs on a thread of its own, and touches nothing of the game but `clicked`.
void ShowLater(const std::stop_token& stop, std::chrono::microseconds delay, const Notice& notice,
               std::atomic<bool>* clicked) {
    static std::mutex library; // it is not thread-safe
    if (!Sleep(stop, delay)) return;
    // Taken after the sleep, so that a reminder still waiting does not hold up the others.
    std::unique_lock lock(library);
    if (!notify_is_initted() && !notify_init("Kelpwood")) return;
    NotifyNotification* shown = notify_notification_new(notice.title.c_str(), notice.text.c_str(), "kelpwood");
    notify_notification_set_urgency(shown, notice.isImportant ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW);
    const auto onClick = [](NotifyNotification*, char*, gpointer flag) {
        *static_cast<std::atomic<bool>*>(flag) = true;
    };
    notify_notification_add_action(shown, "default", "Kelpwood", onClick, clicked, nullptr);
    if (notify_notification_show(shown, nullptr)) {
        for (bool goOn = true; goOn;) {
            // Other reminders can use the library while this one sleeps. The lock is back before
            // the events are handled, and is still held when the notification is closed and
            // released.
            lock.unlock();
            goOn = Sleep(stop, ClickPollInterval);
            lock.lock();
            while (g_main_context_iteration(nullptr, false)) continue;
        }
        notify_notification_close(shown, nullptr);
    }
    g_object_unref(shown);
}

} // namespace

struct Reminders::Reminder {
    std::string channelId;
    DateTime fireTime;
    std::atomic<bool> clicked = false;
    std::jthread display; // last, so that it has ended before the rest goes
};

Reminders::Reminders() = default;
Reminders::~Reminders() = default;

int Reminders::Schedule(const Channel& channel, const std::string& title, const std::string& text, DateTime fireTime) {
    // Held by pointer, so the address of the click flag that the thread keeps stays the same while
    // the map changes.
    Reminder& reminder = *(reminders[++lastId] = std::make_unique<Reminder>());
    reminder.channelId = channel.id;
    reminder.fireTime = fireTime;
    if (Desktop::Current().IsConnected())
        reminder.display = std::jthread(ShowLater, std::chrono::microseconds((fireTime - Clock::Now()).microseconds),
                                        Notice{title, text, channel.isImportant}, &reminder.clicked);
    return lastId;
}

Reminders::Status Reminders::StatusOf(int id) const {
    if (!reminders.contains(id)) return Status::Unknown;
    return Clock::Now() < reminders.at(id)->fireTime ? Status::Scheduled : Status::Delivered;
}

void Reminders::Cancel(int id) {
    // Destroying the reminder asks its thread to stop and waits for it to end, which also closes a
    // notification on the screen.
    reminders.erase(id);
}

void Reminders::Click(int id) {
    // An unknown id or one not yet due is ignored, so the look-up cannot fail.
    if (StatusOf(id) == Status::Delivered) reminders.at(id)->clicked = true;
}

// Taking a flag also clears it, but the answer is kept and returned again until another click
// replaces it. If several were clicked since the last call, the highest id wins, as the map is in
// order of ids.
std::optional<Reminders::Response> Reminders::LastResponse() {
    for (const auto& [id, reminder] : reminders)
        if (reminder->clicked.exchange(false)) lastResponse = Response{id, reminder->channelId};
    return lastResponse;
}

} // namespace kelp
