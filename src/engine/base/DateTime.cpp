/*
 * Converts between instants, calendar fields and stored text, with everything held as one count of
 * microseconds. Calendar parts come from chrono by way of DayOf, while the C library supplies the
 * device's time zone, which only LocalFromUnix and LocalToUnix consult.
 */
#include "engine/base/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace kelp {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t MicrosecondsPerSecond = 1'000'000;

chrono::sys_days DayOf(std::int64_t microseconds) {
    // Rounds down, not towards zero: one microsecond before 1970 falls on 1969-12-31, and the time
    // of day, measured from that midnight, is never negative.
    return chrono::floor<chrono::days>(chrono::sys_time<chrono::microseconds>(chrono::microseconds(microseconds)));
}

std::int64_t MicrosecondsOf(chrono::sys_seconds time) {
    return time.time_since_epoch().count() * MicrosecondsPerSecond;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {std::llround(seconds * MicrosecondsPerSecond)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : microseconds(MicrosecondsOf(chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) +
                                  chrono::minutes(minute) + chrono::seconds(second))) {}

DateTime DateTime::UtcFromUnix(TimeSpan sinceEpoch) {
    DateTime time;
    time.microseconds = sinceEpoch.microseconds;
    return time;
}

DateTime DateTime::LocalFromUnix(TimeSpan sinceEpoch) {
    const std::time_t seconds = sinceEpoch.microseconds / MicrosecondsPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Shifting the full count keeps the fraction of a second, which `seconds` has lost.
    return UtcFromUnix(sinceEpoch).AddSeconds(static_cast<double>(local.tm_gmtoff));
}

TimeSpan DateTime::LocalToUnix() const {
    const std::time_t seconds = microseconds / MicrosecondsPerSecond;
    std::tm local{};
    // Only splits the count into fields, without applying a zone; mktime then takes those fields
    // as local time.
    gmtime_r(&seconds, &local);
    // Leaves it to mktime to find whether summer time holds at that date; the 0 from gmtime_r
    // would mean that it does not.
    local.tm_isdst = -1;
    return {std::mktime(&local) * MicrosecondsPerSecond + microseconds % MicrosecondsPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto number = [text](std::size_t at, std::size_t length) {
        return at < text.size() ? ParseInt(text.substr(at, length)).value_or(0) : 0;
    };
    // A bare date has no text at the later offsets, so its time is midnight. 2026-02-30 becomes 2
    // March, which prints differently and is refused below.
    const DateTime time(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    // Only a real date in the stored form comes out as it went in.
    return text == time.ToString() || text == time.ToDateString() ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToString() const {
    return Format("{0} {1:D2}:{2:D2}:{3:D2}", ToDateString(), Hour(), Minute(), Second());
}

std::string DateTime::ToDateString() const {
    return Format("{0:D4}-{1:D2}-{2:D2}", Year(), Month(), Day());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(microseconds)).year());
}
int DateTime::Month() const {
    return int(unsigned(chrono::year_month_day(DayOf(microseconds)).month()));
}
int DateTime::Day() const {
    return int(unsigned(chrono::year_month_day(DayOf(microseconds)).day()));
}
Weekday DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, the order in which Weekday lists its members.
    return static_cast<Weekday>(chrono::weekday(DayOf(microseconds)).c_encoding());
}
DateTime DateTime::Date() const {
    return UtcFromUnix({MicrosecondsOf(DayOf(microseconds))});
}

} // namespace kelp
