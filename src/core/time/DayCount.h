#pragma once

#include <optional>

#include "engine/base/DateTime.h"

namespace kelp {

/// Decides when the daily and weekly resets count a new period by a clock that the player can set back and forth:
/// only a period later than the last one counted is new, so that a clock set back pays nothing twice and the periods
/// go on from the last one once the calendar has passed it.
class DayCount {
public:
    /// How far after now a last counted moment is still waited for, in days. The time zones put the local dates of one
    /// instant at most two days apart (from 12 hours behind UTC to 14 ahead), so a flight west stays well inside, and
    /// so does a clock set back some days to be paid again. Anything further ahead comes from a damaged save or a clock
    /// that was once far off, and counts as no last period at all: it locks the resets for a month at the most.
    static constexpr int MostDaysAhead = 30;

    /// The moment at which the period that holds a moment began, such as its midnight.
    using PeriodBegin = DateTime (*)(DateTime moment);

    /// Whether `now` lies in a later period than `last`, or `last` is none or lies more than MostDaysAhead after now.
    static bool IsNewPeriod(const std::optional<DateTime>& last, DateTime now, PeriodBegin begin);
    /// The same with calendar days.
    static bool IsNewDay(const std::optional<DateTime>& last, DateTime now);
    /// Whether the day of `last` lies no more than MostDaysAhead days after that of now.
    static bool IsWaitedFor(DateTime last, DateTime now);

    /// The local time from which IsNewPeriod will next hold, for the countdowns: the end of the later of the periods
    /// that hold `now` and `last`, each `days` long; the end of now's period where `last` counts as none.
    static DateTime NextPeriod(const std::optional<DateTime>& last, DateTime now, PeriodBegin begin, int days);
    /// The same with calendar days: the midnight after the later of today and the day of `last`.
    static DateTime NextDay(const std::optional<DateTime>& last, DateTime now);
};

} // namespace kelp
