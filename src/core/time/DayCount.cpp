/*
 * Compares the beginnings of the periods that hold two moments, not the moments themselves.
 * IsWaitedFor first sorts out a last moment too far ahead, for the resets and the countdowns
 * alike, so that both agree on when the next period begins.
 */
#include "core/time/DayCount.h"

#include <algorithm>

namespace kelp {
namespace {

DateTime DateOf(DateTime moment) {
    return moment.Date();
}

} // namespace

bool DayCount::IsNewPeriod(const std::optional<DateTime>& last, DateTime now, PeriodBegin begin) {
    // Later, not merely different: with the 10th counted and the clock set back to the 8th, no day
    // is new until the 11th.
    return !last || !IsWaitedFor(*last, now) || begin(now) > begin(*last);
}

bool DayCount::IsNewDay(const std::optional<DateTime>& last, DateTime now) {
    return IsNewPeriod(last, now, DateOf);
}

bool DayCount::IsWaitedFor(DateTime last, DateTime now) {
    // Whole dates count, whatever the hour: on 1 March, 31 March is still waited for and 1 April
    // is not.
    return last.Date() <= now.Date().AddDays(MostDaysAhead);
}

DateTime DayCount::NextPeriod(const std::optional<DateTime>& last, DateTime now, PeriodBegin begin, int days) {
    const DateTime counted = last && IsWaitedFor(*last, now) ? std::max(begin(now), begin(*last)) : begin(now);
    return counted.AddDays(days);
}

DateTime DayCount::NextDay(const std::optional<DateTime>& last, DateTime now) {
    return NextPeriod(last, now, DateOf, 1);
}

} // namespace kelp
