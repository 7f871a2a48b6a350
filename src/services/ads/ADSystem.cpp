/*
 * Decides when an automatic interstitial is due. The remote configuration picks one of two paces,
 * and the time since the last ad at home is held against it. A due ad goes to ADNoticeDialog,
 * which restarts the timer when it opens. The counts and the unlock flag are saved, while the
 * timer starts afresh with each run.
 */
#include "services/ads/ADSystem.h"

#include "core/app/App.h"
#include "core/app/RemoteControlSystem.h"
#include "core/save/SavedText.h"
#include "core/time/OnlineTimeManager.h"
#include "services/ads/ADNoticeDialog.h"

namespace kelp {
namespace {

constexpr int UnlockOnlineSeconds = 480;

/// The pace that the remote configuration has chosen.
struct Pacing {
    int firstOfDay;      // seconds before the day's first interstitial at home
    int interval;        // seconds before each later one
    int lastAdFreeLevel; // fights end without one until a higher level is unlocked
};

Pacing CurrentPacing() {
    const RemoteControlSystem& remote = GetSystem<RemoteControlSystem>();
    if (remote.AutoADType.Value() == 1)
        return {.firstOfDay = 240, .interval = remote.AutoADType1TimeOffset.Value(), .lastAdFreeLevel = 2};
    return {.firstOfDay = 300, .interval = remote.AutoADType2TimeOffset.Value(), .lastAdFreeLevel = 3};
}

} // namespace

void ADSystem::Init() {
    // A save that already counts a watched interstitial is unlocked here without raising the
    // event.
    if (showAutoInsertADCount.Value() > 0) UnlockAutoAD.SetValue(true);
    CheckADRefreshDate();
}

void ADSystem::CheckADRefreshDate() {
    if (SavedText::ReadDate(autoADRefreshDate) == Clock::Today()) return;
    autoADRefreshDate.SetValue(Clock::Today().ToString());
    todayShowInsertInBuildingCount.SetValue(0);
}

void ADSystem::CheckAndUnlockAutoAD() {
    // The saved flag is tested first, so a later call does not raise the event again.
    if (UnlockAutoAD.Value() || OnlineTimeManager::Instance().OnlineTime() < UnlockOnlineSeconds) return;
    UnlockAutoAD.SetValue(true);
    unlockAutoADActon.Raise();
}

bool ADSystem::CanShowRemoveADUI() const {
    return !App::Instance().Model.IsAdRemoved.Value() && GetSystem<RemoteControlSystem>().CanShowAutoAD.Value() &&
           showAutoInsertADCount.Value() > 0;
}

// With AutoADType 1 the wait is 240 seconds at a count of 0, and AutoADType1TimeOffset from a
// count of 1 on.
int ADSystem::GetAutoInsertADTimeOffset() const {
    return todayShowInsertInBuildingCount.Value() <= 0 ? CurrentPacing().firstOfDay : CurrentPacing().interval;
}

// The ad stays due until the timer is restarted, so repeated calls ask again; the notice starts no
// second wait while one is running.
void ADSystem::CheckAutoInterInBuilding() const {
    if ((Clock::Now() - lastShowInsertInBuildingTime).TotalSeconds() >= GetAutoInsertADTimeOffset())
        ADNoticeDialog::ShowIfAllowed();
}

void ADSystem::ShowInterWhenFightEnd(InsertPos pos) const {
    if (CanShowInterWhenFightEnd()) ADMudule::ShowInterstitialAds(EnumName(pos));
}

bool ADSystem::CanShowInterWhenFightEnd() const {
    // The comparison is strict: with a last ad-free level of 2, ads begin at unlock level 3.
    return App::Instance().Model.GetUnlockLevel().Value() > CurrentPacing().lastAdFreeLevel;
}

} // namespace kelp
