#pragma once

#include <functional>

#include "engine/base/Json.h"

namespace kelp {

class Sprite;
struct SocialResult;

/// Starts the social service, and reads the player's account there.
class SocialManager {
public:
    static void InitSocial();
    static void InitCallback();
    /// The game stands still while a screen of the service covers it.
    static void OnHideApp(bool isGameShown);
    static void HandleResult(const SocialResult& result);

    static void SocialLogin(std::function<void(bool success)> callback);
    static void SocialLogout();
    static void GetSocialProfile(std::function<void(const Json&)> callback);
    /// The callback runs only if there is a picture.
    static void GetSocialPicture(std::function<void(const Sprite&)> callback);
};

} // namespace kelp
