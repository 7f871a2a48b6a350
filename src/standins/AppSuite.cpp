/*
 * Plays the suite in process, with outcomes steered by StandIns. Events, user properties and
 * subscriptions go to the EventJournal. Remote values pass through three stages: SetRemoteDefaults
 * keeps the fallbacks, Fetch stores a candidate, and Activate makes that candidate the one
 * RemoteValue reads. A fetch alone therefore changes no value.
 */
#include "standins/AppSuite.h"

#include "engine/base/Clock.h"
#include "engine/device/Device.h"
#include "standins/EventJournal.h"
#include "standins/StandIns.h"

namespace kelp {
namespace {

constexpr const char* Service = "suite";

// SuiteTask has no success flag: an empty error list means it completed, so a failure must name at
// least one error.
SuiteTask OutcomeOf(const char* service) {
    return StandIns::Fails(service) ? SuiteTask{false, {"Unavailable"}} : SuiteTask();
}

PushMessage ReadMessage(const Json& text) {
    PushMessage message{"stand-in", std::nullopt, text["link"].AsString()};
    // Only a title makes a notification. A body without one is dropped, and the message then
    // carries just its link and data.
    if (text.Find("title")) message.notification = {text["title"].AsString(), text["body"].AsString(), "stand-in"};
    for (const Json::Member& pair : text["data"].Members()) message.data[pair.key] = pair.value.AsString();
    return message;
}

/// Takes the remote configuration and the push messages from the stand-ins' directions.
class LocalAppSuite : public AppSuite {
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        // The outcome is settled now and only reported later, whereas StartPush and Subscribe ask
        // for theirs inside the later callback.
        const auto status = StandIns::Fails(Service) ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
        StandIns::Later([done, status] { done(status); });
    }

    void LogEvent(const std::string& name, const Json& parameters) override {
        EventJournal::Current().Add(Service, "event", {name, parameters});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        EventJournal::Current().Add(Service, "user property", {name, value});
    }

    void SetRemoteDefaults(const Json& values, Done done) override {
        defaults = values;
        StandIns::Later([done] { done({}); });
    }

    // With nothing to fetch it fails, as without a network, so that the switches stay as they were saved.
    void Fetch(TimeSpan /*cacheAge*/, Done done) override {
        fetched = StandIns::Direction("remoteConfig");
        if (fetched.IsObject() && Device::Current().hasNetwork && !StandIns::Fails("fetch"))
            info = {FetchStatus::Success, FetchFailureReason::Invalid, {}, Clock::Now()};
        else
            info = {FetchStatus::Failure, FetchFailureReason::Error};
        // The info is already stored here, so LastFetch tells the outcome even before done is
        // called.
        const SuiteTask task = info.status == FetchStatus::Success ? SuiteTask() : SuiteTask{false, {"Unavailable"}};
        StandIns::Later([done, task] { done(task); });
    }
    FetchInfo LastFetch() const override { return info; }

    void Activate(Done done) override {
        active = fetched;
        StandIns::Later([done] { done({}); });
    }

    Json RemoteValue(const std::string& key) const override {
        const Json& value = active[key];
        // A value of another kind than its default is ignored: with the number 5 as default, an
        // active text "7" still gives 5. A key without a default accepts whatever is not null.
        const bool isUsable = !value.IsNull() && (!defaults.Find(key) || value.GetKind() == defaults[key].GetKind());
        return isUsable ? value : defaults[key];
    }

    void StartPush(std::function<void(const std::string&)> onToken,
                   std::function<void(const PushMessage&)> onMessage) override {
        // The callbacks are held by value, but whatever they refer to must still exist when they
        // run. The token goes out before the messages.
        StandIns::Later([onToken, onMessage] {
            if (StandIns::Fails("push")) return;
            const Json& push = StandIns::Direction("push");
            if (push["token"].IsString()) onToken(push["token"].AsString());
            for (const Json& message : push["messages"].Items()) onMessage(ReadMessage(message));
        });
    }

    void Subscribe(const std::string& topic, Done done) override {
        EventJournal::Current().Add(Service, "subscribe", {topic});
        StandIns::Later([done] { done(OutcomeOf("push")); });
    }

    Json defaults, fetched, active;
    FetchInfo info;
};

} // namespace

std::unique_ptr<AppSuite> AppSuite::MakeStandIn() {
    return std::make_unique<LocalAppSuite>();
}

} // namespace kelp
