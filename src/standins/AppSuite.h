#pragma once

#include <functional>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "standins/OutsideService.h"

namespace kelp {

KELP_ENUM(DependencyStatus, Available, UnavailableOther);
KELP_ENUM(FetchStatus, Success, Failure, Pending);
KELP_ENUM(FetchFailureReason, Invalid, Throttled, Error);

/// How an operation of the suite ended.
struct SuiteTask {
    bool isCanceled = false;
    std::vector<std::string> errors; // by name; none when it completed
};

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::Invalid;
    DateTime throttledUntil;
    DateTime fetchTime;
};

struct PushMessage {
    struct Notification {
        std::string title, body, channelId;
    };
    std::string from;
    std::optional<Notification> notification;
    std::string link;
    std::map<std::string, std::string> data;
};

/// The suite of analytics, remote configuration and push messages. Every callback comes on a later frame.
class AppSuite : public OutsideService<AppSuite> {
public:
    using Done = std::function<void(const SuiteTask&)>;
    static std::unique_ptr<AppSuite> MakeStandIn();

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;

    /// `parameters` is an object of whole numbers, reals and texts, or null.
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    virtual void SetRemoteDefaults(const Json& defaults, Done done) = 0;
    /// A configuration younger than `cacheAge` need not be fetched again.
    virtual void Fetch(TimeSpan cacheAge, Done done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// From then on RemoteValue answers from what was fetched.
    virtual void Activate(Done done) = 0;
    /// The default for a key that the configuration lacks.
    virtual Json RemoteValue(const std::string& key) const = 0;

    /// Registers the device for push messages.
    virtual void StartPush(std::function<void(const std::string& token)> onToken,
                           std::function<void(const PushMessage&)> onMessage) = 0;
    virtual void Subscribe(const std::string& topic, Done done) = 0;
};

} // namespace kelp
