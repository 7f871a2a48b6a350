#include "fight/lives/JiJiaLifeConfig.h"

#include "core/app/App.h"

namespace kelp {

KELP_TABLE(JiJiaLifeConfig);

const JiJiaLifeData& JiJiaLifeConfig::GetLifeData() const {
    const JiJiaLifeData* row = GetConfigByID(App::Instance().Model.GetUnlockLevel().Value());
    // Covers levels without a row: in a table that ends at 10, level 12 gets row 10.
    if (!row) row = GetConfigByID(GetIDMax());
    if (!row) throw DataError("JiJiaLifeConfig has no rows");
    return *row;
}

} // namespace kelp
