#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

namespace kelp {

KELP_ENUM(UserType, Novice, OldHand);

/// The records that travel to and from the account backend. Their field names are its JSON keys.
namespace Models {

/// The envelope of every request and reply.
struct Data {
    KELP_FIELDS(success, data)

    bool success = false;
    std::string data; // the enciphered payload
};

struct User {
    KELP_FIELDS(IsFetchFormService, Type, user_id, username, avatar_url, balance, balance_token, balance_energy,
                device_id, social_id, gp_id, city, country, gender, email, token, refer_code, refer_user, profile,
                isInvited, InvitedCode, ranking_tokens, ranking, can_redeem, server_time)

    User();

    bool NeedChangeName() const { return username.empty() || username.find("Guest") != std::string::npos; }
    bool IsOwnHead() const { return !avatar_url.empty(); }
    /// Nothing unless the head picture is the number of a built-in one.
    std::optional<int> GetHeadID() const;
    const std::string& GetUserName() const { return username; }
    bool HasLoginTime() const { return server_time > 0; }
    /// In local time; now, when the backend gave none.
    DateTime GetLoginTime() const;
    /// The same instant, as time since the epoch.
    TimeSpan GetLoginSinceEpoch() const;

    bool IsFetchFormService = false; // it came from the backend
    UserType Type;
    int user_id = 0;
    std::string username, avatar_url;
    int balance = 0, balance_token = 0, balance_energy = 0;
    std::string device_id, social_id, gp_id, city, country;
    int gender = 0;
    std::string email;
    DateTime last_login;
    std::string token, refer_code;
    int refer_user = 0;
    std::string profile;
    bool isInvited = false;
    std::string InvitedCode;
    int ranking_tokens = 0, ranking = 0;
    bool can_redeem = false;
    std::int64_t server_time = 0; // of the sign-in, in milliseconds since 1970 UTC
};

struct GiftReward {
    KELP_FIELDS(daily_bonus, bind_social, watch_video)
    std::vector<int> daily_bonus;
    int bind_social = 0, watch_video = 0;
};

struct Cost {
    KELP_FIELDS(reward0, reward1, reward2, lotto)
    int reward0 = 0, reward1 = 0, reward2 = 0, lotto = 0;
};

struct Daily {
    KELP_FIELDS(scratch, lotto, reward, video, share)
    int scratch = 0, lotto = 0, reward = 0, video = 0, share = 0;
};

struct Global {
    KELP_FIELDS(canRedeem, minRedeemAmount, daily_ranking_reward)
    bool canRedeem = false;
    int minRedeemAmount = 0;
    std::vector<int> daily_ranking_reward;
};

/// The backend's game configuration, of which the game reads only canRedeem.
struct GameConfigs {
    KELP_FIELDS(lottoReward, lottoRewardType, giftReward, canRedeem, cost, daily, global)
    std::vector<int> lottoReward;
    std::vector<std::string> lottoRewardType;
    GiftReward giftReward;
    bool canRedeem = false;
    Cost cost;
    Daily daily;
    Global global;
};

/// The reply of a geolocation service; each fills a part of it.
struct IPInfo {
    KELP_FIELDS(ip, city, region, country, country_code, countryCode, country_name, in_eu, postal, longitude, latitude,
                timezone, currency, languages, org)
    std::string ip, city, region, country, country_code, countryCode, country_name;
    bool in_eu = false;
    std::string postal;
    float longitude = 0, latitude = 0;
    std::string timezone, currency, languages, org;
};

/// Nothing for a text that is not a T.
template <class T>
std::optional<T> TryRead(std::string_view text) {
    try {
        return FromJsonText<T>(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace Models

} // namespace kelp
