#pragma once

#include "core/app/ComponentSingleton.h"
#include "core/save/PersistenceData.h"

namespace kelp {

/// Records when the app went to the background, and how long it stayed there.
class OfflineTimeManager : public ComponentSingleton<OfflineTimeManager> {
public:
    /// Seconds away, as of the last return.
    int PassingTime() const { return passingTime; }
    int GetOfflinePassMinute() const { return passingTime / 60; }
    /// The stamp of the last leaving.
    int OfflineTime() { return Cell().Value(); }
    void SetOfflineTime(int stamp) { Cell().SetValue(stamp); }

    void OnOffline();
    void Online();

private:
    void OnPause(bool paused) override { paused ? OnOffline() : Online(); }
    void HandleApplicationQuit() override { OnOffline(); }
    PersistenceData<int>& Cell();

    std::optional<PersistenceData<int>> _offlineTime;
    int passingTime = 0;
};

} // namespace kelp
