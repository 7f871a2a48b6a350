/*
 * Looks up a base bonus by scanning the table in order, so a later row with the same pair is never
 * reached.
 */
#include "fight/talents/TalentDataConfig.h"

namespace kelp {

KELP_TABLE(TalentDataConfig);

const TalentData* TalentDataConfig::TryGetTalentData(TalentType kind, SingleType value) const {
    for (const TalentData& row : All())
        if (row.talentType == kind && row.singleType == value) return &row;
    return nullptr;
}

} // namespace kelp
