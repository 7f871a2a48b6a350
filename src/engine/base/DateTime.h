#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace kelp {

/// A signed length of time, exact to the microsecond.
struct TimeSpan {
    std::int64_t microseconds = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalMilliseconds() const { return static_cast<double>(microseconds) / 1e3; }
    double TotalSeconds() const { return static_cast<double>(microseconds) / 1e6; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    // The parts of "2 days, 03:04:05", each truncated towards zero.
    int Days() const { return static_cast<int>(microseconds / 86'400'000'000); }
    int Hours() const { return static_cast<int>(microseconds / 3'600'000'000 % 24); }
    int Minutes() const { return static_cast<int>(microseconds / 60'000'000 % 60); }
    int Seconds() const { return static_cast<int>(microseconds / 1'000'000 % 60); }

    TimeSpan operator+(TimeSpan other) const { return {microseconds + other.microseconds}; }
    TimeSpan operator-(TimeSpan other) const { return {microseconds - other.microseconds}; }
    auto operator<=>(const TimeSpan&) const = default;
};

KELP_ENUM(Weekday, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// What a calendar and a wall clock show, without a time zone: every day has 24 hours. Starts as 1970-01-01.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The UTC reading of an instant.
    static DateTime UtcFromUnix(TimeSpan sinceEpoch);
    /// The reading of an instant in the device's time zone.
    static DateTime LocalFromUnix(TimeSpan sinceEpoch);
    /// The instant at which the device's clock shows this.
    TimeSpan LocalToUnix() const;

    /// Reads what ToString or ToDateString wrote.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2026-03-09 14:05:00": the one form of stored dates.
    std::string ToString() const;
    /// "2026-03-09"
    std::string ToDateString() const;

    int Year() const;
    int Month() const; // 1 to 12
    int Day() const;   // 1 to 31
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return static_cast<int>(TimeOfDay().microseconds / 1000 % 1000); }
    Weekday DayOfWeek() const;
    /// The midnight at which this day began.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const { return UtcFromUnix({microseconds + span.microseconds}); }
    TimeSpan operator-(DateTime other) const { return {microseconds - other.microseconds}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t microseconds = 0; // since 1970-01-01 00:00 on the same clock
};

} // namespace kelp
