/*
 * Looks up catalogue rows by ID or type, and tells what the player holds of a row.
 */
#include "core/goods/GoodsConfig.h"

#include "core/app/App.h"
#include "engine/base/Log.h"

namespace kelp {

KELP_TABLE(GoodsConfig);

const GoodsData& GoodsConfig::Get(GoodIDs goods) const {
    const GoodsData* row = GetConfigByID(static_cast<int>(goods));
    if (!row) throw DataError(Format("{0} has no row for {1}", FileName(), goods));
    return *row;
}

std::vector<const GoodsData*> GoodsConfig::FindAllPropDatas() const {
    std::vector<const GoodsData*> props;
    // Iterates by reference, since the collected pointers must point into the table's own rows and
    // not at a loop copy.
    for (const GoodsData& row : All())
        if (row.Type == GoodType::Prop) props.push_back(&row);
    return props;
}

const GoodsData* GoodsConfig::GetLifeData() const {
    constexpr int LifeID = 2;
    // Gives null when the row is missing, where Get would throw.
    return GetConfigByID(LifeID);
}

int GoodsExtension::GetGoodsNum(const GoodsData* origin) {
    constexpr int NotCounted = -1;
    if (!origin) {
        Log::Error("GetGoodsNum GoodsData null");
        return 0;
    }
    return origin->Type == GoodType::RemoveAD ? int{App::Instance().Model.IsAdRemoved.Value()} : NotCounted;
}

} // namespace kelp
