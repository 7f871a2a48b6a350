/*
 * Saves the stamp at each pause and at quitting, and on return takes the seconds since then as the
 * time away.
 */
#include "core/time/OfflineTimeManager.h"

#include "core/time/DataFormater.h"

namespace kelp {

KELP_COMPONENT(OfflineTimeManager);

PersistenceData<int>& OfflineTimeManager::Cell() {
    // Without a saved stamp the cell starts from now; a default of 0 would make the first time
    // away all the seconds since 1970.
    if (!_offlineTime) _offlineTime.emplace("OfflineTimeManager", DataFormater::NowTimeStamp());
    return *_offlineTime;
}

void OfflineTimeManager::OnOffline() {
    SetOfflineTime(DataFormater::NowTimeStamp());
    Log::Info("onoffline");
}

void OfflineTimeManager::Online() {
    passingTime = SaturateToInt(std::int64_t{DataFormater::NowTimeStamp()} - OfflineTime());
    Log::Info("online pass :{0},Minute:{1}", passingTime, GetOfflinePassMinute());
}

} // namespace kelp
