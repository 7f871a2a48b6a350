#pragma once

#include "core/app/ComponentSingleton.h"
#include "core/save/PersistenceData.h"

namespace kelp {

/// When the day was last refreshed, and how often.
class DailyRefreshManagerModel : public Tracked {
public:
    bool NeedRefresh() const;
    void DoRefresh();

    Event<> OnRefresh;
    PersistenceData<int> LastRefreshTime{"LastRefreshTime", 0}; // a stamp; 0 for never
    PersistenceData<int> AccumulationRefreshTime{"AccumulationRefreshTime", 0};
};

/// Refreshes once a day, early in the morning.
class DailyRefreshManager : public ComponentSingleton<DailyRefreshManager> {
public:
    static constexpr int RefreshDailyHour = 4;

    DailyRefreshManagerModel& Model() { return model.value(); }

private:
    void HandleAwake() override { model.emplace(); }
    void OnFrame() override;

    std::optional<DailyRefreshManagerModel> model;
};

} // namespace kelp
