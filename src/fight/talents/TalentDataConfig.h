#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "shooter/values/SingleType.h"
#include "shooter/values/TalentType.h"

namespace kelp {

/// A bonus that every bought node for one value of one weapon gives on top of its own.
struct TalentData {
    KELP_FIELDS(id, nameTag, describeTag, talentType, singleType, basicValue)
    int ID() const { return id; }

    int id = 0;
    TextTag nameTag, describeTag;
    TalentType talentType = TalentType::Mecha;
    SingleType singleType = SingleType::Live;
    int basicValue = 0; // points or percent, like the node's
};

/// The base bonuses.
class TalentDataConfig : public ScriptableConfigGroup<TalentData, TalentDataConfig> {
public:
    /// The first row for this pair, or null.
    const TalentData* TryGetTalentData(TalentType kind, SingleType value) const;
};

} // namespace kelp
