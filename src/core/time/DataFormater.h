#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

namespace kelp {

/// Time arithmetic and the texts of countdowns.
///
/// A *stamp* counts whole seconds on the local wall clock, from what that clock showed at the epoch. Every day has
/// 24 hours of them; in summer time a stamp is therefore an hour ahead of Unix time.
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

    // The backend's times, in milliseconds from the same base.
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
