#include "services/backend/Models.h"

#include "core/save/PlayerDataStorage.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"

namespace kelp {
namespace {

// The last moment that a time stamp can hold; anything later is no time that a sound server gives.
constexpr std::int64_t LatestServerTime = std::int64_t{INT32_MAX} * 1000;

} // namespace

Models::User::User() : Type(static_cast<UserType>(PlayerDataStorage::GetUserType())) {}

std::optional<int> Models::User::GetHeadID() const {
    return ParseInt(avatar_url);
}

DateTime Models::User::GetLoginTime() const {
    return DateTime::LocalFromUnix(GetLoginSinceEpoch());
}

TimeSpan Models::User::GetLoginSinceEpoch() const {
    return HasLoginTime() ? TimeSpan{std::min(server_time, LatestServerTime) * 1000} : Clock::SinceEpoch();
}

} // namespace kelp
