#include "core/time/DayCount.h"

namespace kelp {

bool DayCount::IsNewPeriod(const std::optional<DateTime>& last, DateTime now, PeriodBegin begin) {
    return !last || !IsWaitedFor(*last, now) || begin(now) > begin(*last);
}

bool DayCount::IsNewDay(const std::optional<DateTime>& last, DateTime now) {
    return IsNewPeriod(last, now, [](DateTime moment) { return moment.Date(); });
}

bool DayCount::IsWaitedFor(DateTime last, DateTime now) {
    return last.Date() <= now.Date().AddDays(MostDaysAhead);
}

} // namespace kelp
