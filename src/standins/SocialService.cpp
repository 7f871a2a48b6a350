/*
 * Plays the social network for a run without one, behind the abstract SocialService. Requests with
 * a callback are answered through StandIns::Later on a later frame, never from inside the call.
 * LogIn sets the userId that GraphGet requires and LogOut clears it; app events go to the
 * EventJournal instead of a network.
 */
#include "standins/SocialService.h"

#include "standins/EventJournal.h"
#include "standins/StandIns.h"

namespace kelp {
namespace {

constexpr const char* Service = "social";

/// Knows one test account, without a picture, and shows no screen of its own.
class LocalSocial : public SocialService {
    bool IsInitialized() const override { return isInitialized; }

    void Initialize(Action done, std::function<void(bool)> /*onHideApp*/) override {
        StandIns::Later([this, done] {
            // Failure is looked up when the answer falls due, not at the call. `done` runs either
            // way, so callers learn the outcome from IsInitialized.
            isInitialized = !StandIns::Fails(Service);
            done();
        });
    }

    void ActivateApp() override { EventJournal::Current().Add(Service, "activate"); }
    void LogAppEvent(const std::string& name, const Json& parameters) override {
        EventJournal::Current().Add(Service, "event", {name, parameters});
    }
    void FetchDeferredAppLink(Done done) override { Answer(std::move(done), {}); }

    void LogIn(const std::vector<std::string>& /*readPermissions*/, Done done) override {
        // Set before the answer goes out; a failed login also clears an earlier account's id.
        userId = StandIns::Fails(Service) ? "" : "stand-in-user";
        Answer(std::move(done), {userId.empty() ? "the stand-in was told to fail" : ""});
    }
    void LogOut() override { userId.clear(); }
    std::string UserId() const override { return userId; }

    void GraphGet(const std::string& /*query*/, Done done) override {
        SocialResult result;
        // The braces fill `error`, the first member of SocialResult; the rest keep their defaults.
        if (userId.empty()) return Answer(std::move(done), {"nobody is logged in"});
        result.dictionary.Set("id", userId);
        result.dictionary.Set("name", "Test account");
        result.rawResult = result.dictionary.Dump();
        Answer(std::move(done), result);
    }

    static void Answer(Done done, const SocialResult& result) {
        StandIns::Later([done = std::move(done), result] { done(result); });
    }

    bool isInitialized = false;
    std::string userId;
};

} // namespace

std::unique_ptr<SocialService> SocialService::MakeStandIn() {
    return std::make_unique<LocalSocial>();
}

} // namespace kelp
