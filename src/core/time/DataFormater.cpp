/*
 * Converts between local date-times, stamps and milliseconds, finds the next daily or weekly
 * refresh, and handles the texts of durations and colours. The refresh methods turn the stamp into
 * local time, move it on the calendar and convert it back, so they follow the local clock and not
 * a fixed 24 hours. TimeSpan counts microseconds, hence the factors of 1000 and 1,000,000.
 */
#include "core/time/DataFormater.h"

#include <charconv>

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace kelp {
namespace {

constexpr int SecondsPerHour = 3600;
constexpr int HoursPerDay = 24;
constexpr int DaysPerWeek = 7;

// The result is later than `after`: for hour 4, 03:59 gives 04:00 today, but 04:00 itself gives
// 04:00 tomorrow. Hour -2 becomes 22.
DateTime NextStrike(DateTime after, int hour) {
    if (hour < 0) hour += HoursPerDay;
    return after.Date().AddDays(after.Hour() >= hour ? 1 : 0).AddSeconds(hour * SecondsPerHour);
}

} // namespace

int DataFormater::ConvertDateTimeToTimeStamp(DateTime dateTime) {
    return static_cast<int>(dateTime.LocalToUnix().microseconds / 1'000'000);
}

DateTime DataFormater::ConvertTimeStampToDateTime(int stamp) {
    return DateTime::LocalFromUnix(TimeSpan::FromSeconds(stamp));
}

int DataFormater::NowTimeStamp() {
    // From the instant itself: in the hour that the clock shows twice in autumn, its reading names two instants.
    return static_cast<int>(Clock::SinceEpoch().microseconds / 1'000'000);
}

int DataFormater::GetDayRefreshTime(int stamp, int dayBeginHour) {
    return ConvertDateTimeToTimeStamp(NextStrike(ConvertTimeStampToDateTime(stamp), dayBeginHour));
}

int DataFormater::GetWeekRefreshTime(int stamp, int dayBeginHour) {
    const DateTime next = NextStrike(ConvertTimeStampToDateTime(stamp), dayBeginHour);
    // Counted from the next strike, not from the stamp. With hour 4, Monday 03:00 strikes the same
    // Monday and adds 0 days; Monday 05:00 strikes on Tuesday and adds 6. The extra week keeps the
    // remainder from going negative.
    const int daysToMonday = (DaysPerWeek + int(Weekday::Monday) - int(next.DayOfWeek())) % DaysPerWeek;
    return ConvertDateTimeToTimeStamp(next.AddDays(daysToMonday));
}

DateTime DataFormater::GetDateTime(std::int64_t milliseconds) {
    return DateTime::LocalFromUnix({milliseconds * 1000});
}

std::int64_t DataFormater::GetUnix(DateTime dateTime) {
    return dateTime.LocalToUnix().microseconds / 1000;
}

std::string DataFormater::ToTimeString(TimeSpan duration) {
    // From a day on, minutes and seconds are dropped: 93,599 seconds, or 25:59:59, reads "1d 01h".
    if (duration.Days() >= 1) return Format("{0}d {1:D2}h", duration.Days(), duration.Hours());
    if (duration.Hours() >= 1)
        return Format("{0}:{1:D2}:{2:D2}", duration.Hours(), duration.Minutes(), duration.Seconds());
    return Format("{0:D2}:{1:D2}", duration.Minutes(), duration.Seconds());
}

std::string DataFormater::FormatDigitalClock(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // The hours are the whole total and not the part within a day, so 90,000 seconds gives 25
    // hours instead of 1.
    return Format("{0:D2}:{1:D2}:{2:D2}", FloorToInt(span.TotalHours()), span.Minutes(), span.Seconds());
}

Color DataFormater::HexToColor(const std::string& text) {
    const std::string digits = ReplaceAll(ReplaceAll(text, "0x", ""), "#", "");
    const auto channel = [&](std::size_t at) {
        unsigned byte = 0;
        // std::from_chars stops at the first character that is no hex digit, so the end pointer
        // shows whether both were read: "4G" stops after the 4 and throws. The length is tested
        // first, before the digits are touched.
        if (at + 2 > digits.size() || std::from_chars(&digits[at], &digits[at + 2], byte, 16).ptr != &digits[at + 2])
            throw std::invalid_argument("not a colour: " + text);
        return static_cast<float>(byte) / 255;
    };
    // Six digits carry no alpha and give an opaque colour: "#ff8000" becomes 1, about 0.502, 0 and
    // 1.
    return {channel(0), channel(2), channel(4), digits.size() == 8 ? channel(6) : 1};
}

} // namespace kelp
