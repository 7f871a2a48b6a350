#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "shooter/levels/SpawnerData.h"

namespace kelp {

/// Awards for holding out, and for seeing a fight through. The lists have an entry for each time.
struct FightTimeData {
    KELP_FIELDS(id, times, awards, finalAwards, timeAwardTitleTags, timeAwardDesTags, finalAwardTitleTag,
                finalAwardDesTag)
    int ID() const { return id; }

    int id = 0;
    std::vector<int> times; // seconds
    std::vector<StageAwards> awards;
    StageAwards finalAwards;
    std::vector<TextTag> timeAwardTitleTags;
    std::vector<TextTag> timeAwardDesTags;
    TextTag finalAwardTitleTag;
    TextTag finalAwardDesTag;
};

/// No fight reads this table: a level's awards come with its waves.
class FightTimeDataConfig : public ScriptableConfigGroup<FightTimeData, FightTimeDataConfig> {};

} // namespace kelp
