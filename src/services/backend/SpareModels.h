/*
 * Declares plain records whose field names double as JSON keys through KELP_FIELDS, so a renamed
 * member no longer matches the backend's key. Some lists and dates stay as the text they arrive
 * in, and LottoData and Reward have methods that parse them on each call.
 */
#pragma once

#include "services/backend/Models.h"

namespace kelp {

/// Further records of the backend. No request of the game carries them.
namespace Models {

struct AchivementItemModel {
    KELP_FIELDS(id, name, progress, status, friendCount)
    int id = 0, progress = 0, friendCount = 0;
    std::string name, status;
};

struct Achivements {
    KELP_FIELDS(Items)
    std::vector<AchivementItemModel> Items;
};

struct Award {
    KELP_FIELDS(cash, token, energy)
    int cash = 0, token = 0, energy = 0;
};

struct CheckIn {
    KELP_FIELDS(available, day0, day1, day2, day3, day4, day5, day6)
    bool available = false;
    // Seven separate keys rather than a list, so code that goes through the days has to name each
    // one.
    std::string day0, day1, day2, day3, day4, day5, day6;
};

struct FetchLevelReward {
    KELP_FIELDS(level)
    int level = 0;
};

struct FetchAchivementReward {
    KELP_FIELDS(achivementId)
    int achivementId = 0;
};

struct FetchCommonRewardResponse {
    KELP_FIELDS(success, lotto_count)
    bool success = false;
    int lotto_count = 0;
};

struct FetchAchivementRewardResponse {
    // The spelling "succuss" is the JSON key itself; correcting it here alone would leave the
    // field at false.
    KELP_FIELDS(succuss, progress)
    bool succuss = false;
    float progress = 0;
};

// Has the keys of User as well as its own two. Its construction runs User's constructor, so until
// a reply sets Type, a friend carries the user type saved for the local player.
struct Friend : User {
    KELP_FIELDS_FROM(User, level, bonus_energy)
    int level = 0, bonus_energy = 0;
};

struct ImpressionObject {
    // All values are text, publisher_revenue and adgroup_priority included, so they must be parsed
    // before any arithmetic.
    KELP_FIELDS(adunit_id, adunit_name, adunit_format, id, currency, publisher_revenue, network_name,
                network_placement_id, adgroup_id, adgroup_name, adgroup_type, adgroup_priority, country, precision)
    std::string adunit_id, adunit_name, adunit_format, id, currency, publisher_revenue, network_name,
        network_placement_id, adgroup_id, adgroup_name, adgroup_type, adgroup_priority, country, precision;
};

struct InviteRecord {
    KELP_FIELDS(id, user_id, friend_id, friend_username, friend_avatar_url, reward, reward_token, claimed_time)
    int id = 0, user_id = 0, friend_id = 0, reward_token = 0;
    // The time stays as the backend wrote it; nothing here parses it.
    std::string friend_username, friend_avatar_url, claimed_time;
    float reward = 0;
};

struct LinkApp {
    KELP_FIELDS(id, app_name, app_id, app_package_name, app_icon, app_description)
    int id = 0;
    std::string app_name, app_id, app_package_name, app_icon, app_description;
};

struct LottoData {
    KELP_FIELDS(id, user_id, available_count, progress, achivement, adsReward, adsRewardDate, checkinDay, checkinDate,
                levelReward, created_at, updated_at)

    // Nothing for an empty text.
    std::optional<std::vector<int>> GetRewardedLevels() const;
    // The text "[3,5,8]" gives 3, 5 and 8. A text that is no list of whole numbers gives nothing,
    // which a caller can tell apart from "[]", an empty list.
    std::optional<std::vector<int>> GetAchivementIDs() const;
    /// `updated_at` in local time; nothing if it is no date.
    std::optional<DateTime> GetOpenDate() const;
    // Overwrites every member, id and user_id included.
    void Clone(const LottoData& other) { *this = other; }

    int id = 0, user_id = 0, available_count = 0, adsReward = 0, checkinDay = 0;
    float progress = 0;
    std::string achivement, levelReward; // lists as text: "[3,5,8]"
    // GetOpenDate reads updated_at as UTC; the other three have no such reader.
    std::string adsRewardDate, checkinDate, created_at, updated_at;
};

struct OpenLottoResponse {
    KELP_FIELDS(cash, puzzle, coins, success, message)

    int RealPuzzle() const { return puzzle / 10; }

    float cash = 0;
    // RealPuzzle divides puzzle by 10 and drops the remainder: 37 gives 3, and 9 gives 0.
    int puzzle = 0, coins = 0;
    bool success = false;
    std::string message;
};

struct Reward {
    KELP_FIELDS(adsReward, canAdsReward, checkinDay, canCheckin, levelsReward)

    std::vector<int> GetRewardedLevels() const;

    int adsReward = 0, checkinDay = 0;
    bool canAdsReward = false, canCheckin = false;
    // GetRewardedLevels gives an empty list for text it cannot read, so here a caller cannot tell
    // bad text from no levels, as it can with LottoData.
    std::string levelsReward; // a list as text
};

struct RewardObj {
    KELP_FIELDS(level, cash, token, reward_id)
    int level = 0, cash = 0, token = 0, reward_id = 0;
};

} // namespace Models

} // namespace kelp
