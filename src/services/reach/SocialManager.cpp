/*
 * Starts the social service and forwards login, logout, profile and picture requests to it.
 * InitSocial either activates a service that is already running or starts it, in which case
 * InitCallback activates it and asks for a deferred app link, whose result is only logged.
 * Callers' callbacks are copied into the lambdas, since a reply may come after the method has
 * returned.
 */
#include "services/reach/SocialManager.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "standins/SocialService.h"

namespace kelp {

void SocialManager::InitSocial() {
    if (SocialService::Current().IsInitialized()) return SocialService::Current().ActivateApp();
    Log::Info("Starting the social service");
    SocialService::Current().Initialize(InitCallback, OnHideApp);
}

void SocialManager::InitCallback() {
    SocialService& social = SocialService::Current();
    // This callback also runs after a failed start, so the service is asked for its state before
    // it is used.
    if (!social.IsInitialized()) return Log::Info("The social service failed to start");
    social.ActivateApp();
    Log::Info("The social service is ready");
    social.FetchDeferredAppLink(HandleResult);
}

void SocialManager::OnHideApp(bool isGameShown) {
    // A scale of 0 halts scaled game time while the game is hidden.
    Time::SetScale(isGameShown ? 1 : 0);
}

void SocialManager::HandleResult(const SocialResult& result) {
    if (!result.error.empty()) return Log::Info("App link error: {0}", result.error);
    if (result.cancelled) return Log::Info("App link cancelled");
    Log::Info("App link: {0}", result.rawResult.empty() ? "empty" : result.rawResult);
}

void SocialManager::SocialLogin(std::function<void(bool)> callback) {
    SocialService::Current().LogIn({"public_profile", "email"}, [callback](const SocialResult& result) {
        // Success is judged by whether the service has a user id, not by the error text, so a
        // login that leaves no id reports false even without an error.
        const std::string userId = SocialService::Current().UserId();
        Log::Info(userId.empty() ? "Social login failed: " + result.error : "Social user: " + userId);
        Invoke(callback, !userId.empty());
    });
}

void SocialManager::SocialLogout() {
    SocialService::Current().LogOut();
}

void SocialManager::GetSocialProfile(std::function<void(const Json&)> callback) {
    SocialService::Current().GraphGet("/me?fields=id,name,email",
                                      [callback](const SocialResult& result) { Invoke(callback, result.dictionary); });
}

void SocialManager::GetSocialPicture(std::function<void(const Sprite&)> callback) {
    SocialService::Current().GraphGet("me/picture?type=square&height=128&width=128",
                                      [callback](const SocialResult& result) {
                                          // The callback gets a picture or is not called at all,
                                          // whereas GetSocialProfile passes on every reply.
                                          if (result.picture) Invoke(callback, result.picture);
                                      });
}

} // namespace kelp
