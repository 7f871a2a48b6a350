#pragma once

#include "core/ads/ADMudule.h"
#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"
#include "engine/base/Clock.h"

namespace kelp {

/// Paces the automatic ads: their unlocking, the timed interstitial at home and the one after a fight.
class ADSystem : public KelpSystem {
public:
    void Init() override;

    /// Unlocks automatic ads, for good, once this run has lasted long enough.
    void CheckAndUnlockAutoAD();
    bool CanShowRemoveADUI() const;

    /// Seconds from the last ad to the next interstitial at home.
    int GetAutoInsertADTimeOffset() const;
    /// Announces that interstitial if it is due, at the next pause in play (ADNoticeDialog::ShowIfAllowed).
    void CheckAutoInterInBuilding() const;
    void ResetShowInsertInBuildingTime() { lastShowInsertInBuildingTime = Clock::Now(); }
    /// From when the next interstitial at home is timed.
    DateTime LastShowInsertInBuildingTime() const { return lastShowInsertInBuildingTime; }

    void ShowInterWhenFightEnd(InsertPos pos) const;
    bool CanShowInterWhenFightEnd() const;

    PersistenceData<bool> UnlockAutoAD{"ADSystem_UnlockAutoAD", false};
    PersistenceData<int> showAutoInsertADCount{"ADSystem_showAutoInsertADCount", 0}; // interstitials ever watched
    PersistenceData<int> todayShowInsertInBuildingCount{"ADSystem_todayShowInsertInBuildingCount", 0};
    Event<> unlockAutoADActon;

private:
    /// Runs only at the start, so the day's count does not end at midnight.
    void CheckADRefreshDate();

    PersistenceData<std::string> autoADRefreshDate{"ADSystem_autoADRefreshDate", ""};
    DateTime lastShowInsertInBuildingTime = Clock::Now();
};

} // namespace kelp
