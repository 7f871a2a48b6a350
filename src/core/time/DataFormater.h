#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

namespace kelp {

/// Time arithmetic and the texts of countdowns.
///
/// A *stamp* is Unix time: whole seconds since 1970-01-01 00:00 UTC, truncated towards zero. It turns into a local
/// date-time with the zone's offset at that instant, which need not be the one that the zone had in 1970, so a day
/// holds 23 or 25 hours of stamps where summer time begins or ends. A local date-time that the clock skips or shows
/// twice on such a night gives one of the instants near it.
class DataFormater {
public:
    static int ConvertDateTimeToTimeStamp(DateTime dateTime);
    static DateTime ConvertTimeStampToDateTime(int stamp);
    static int NowTimeStamp();
    /// The stamp of the midnight that begins this day.
    static int GetDayTimeStamp(DateTime dateTime) { return ConvertDateTimeToTimeStamp(dateTime.Date()); }
    /// The first moment after `stamp` at which the clock strikes that hour. A negative hour counts back from 24.
    static int GetDayRefreshTime(int stamp, int dayBeginHour);
    /// The same, on a Monday.
    static int GetWeekRefreshTime(int stamp, int dayBeginHour);

    // The backend's times, in milliseconds since the epoch.
    static DateTime GetDateTime(std::int64_t milliseconds);
    static std::int64_t GetUnix(DateTime dateTime);

    /// "00:59", "1:00:00", "1d 01h"
    static std::string ToTimeString(TimeSpan duration);
    static std::string ToTimeString(int seconds) { return ToTimeString(TimeSpan::FromSeconds(seconds)); }
    /// "25:00:00"
    static std::string FormatDigitalClock(double seconds);

    /// From "#rrggbb" or "0xrrggbbaa". Throws std::invalid_argument for anything else.
    static Color HexToColor(const std::string& text);
};

/// One more name for the stamp of a day.
struct DateExtension {
    static int DateToDayTimeStamp(DateTime dateTime) { return DataFormater::GetDayTimeStamp(dateTime); }
};

} // namespace kelp
