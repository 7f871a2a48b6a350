/*
 * Looks once every 60 frames whether a refresh is due, and if so stamps the time, counts the
 * refresh and raises the event.
 */
#include "core/time/DailyRefreshManager.h"

#include "core/time/DataFormater.h"
#include "core/time/DayCount.h"
#include "engine/base/Clock.h"

namespace kelp {
namespace {

constexpr int FramesBetweenChecks = 60;

} // namespace

KELP_COMPONENT(DailyRefreshManager);

bool DailyRefreshManagerModel::NeedRefresh() const {
    const int last = LastRefreshTime.Value();
    // A refresh at 03:00 makes the next one due after 04:00 the same day, one at 05:00 after 04:00
    // the next day. A stamp too far ahead is not waited for, as it would hold up the refresh until
    // its date.
    return last == 0 || !DayCount::IsWaitedFor(DataFormater::ConvertTimeStampToDateTime(last), Clock::Now()) ||
           DataFormater::GetDayRefreshTime(last, DailyRefreshManager::RefreshDailyHour) < DataFormater::NowTimeStamp();
}

void DailyRefreshManagerModel::DoRefresh() {
    // Stamped before the event, so a listener that asks NeedRefresh is already told no.
    LastRefreshTime.SetValue(DataFormater::NowTimeStamp());
    AccumulationRefreshTime.Add(1);
    OnRefresh.Raise();
}

void DailyRefreshManager::OnFrame() {
    if (Time::FrameCount() % FramesBetweenChecks != 0 || !Model().NeedRefresh()) return;
    Log::Info("Refresh");
    Model().DoRefresh();
}

} // namespace kelp
