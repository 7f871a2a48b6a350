#pragma once

#include "core/app/ComponentSingleton.h"
#include "core/goods/GoodIDs.h"

namespace kelp {

class BuildingStoreArea;

/// Keeps the stores that take the spoils of a skirmish.
class FightRewardManager : public ComponentSingleton<FightRewardManager> {
public:
    KELP_FIELDS(rewardStoreAreas)

    /// Lays them out like the flying shop's.
    void SetAreaInfo();
    /// The first for those goods, or null.
    BuildingStoreArea* GetStoreArea(GoodIDs goodIDs) const;

private:
    std::vector<Ref<BuildingStoreArea>> rewardStoreAreas;
};

} // namespace kelp
