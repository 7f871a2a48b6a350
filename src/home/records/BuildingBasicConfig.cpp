/*
 * Answers from the building catalogue whether a kind may be built without research and which kinds
 * precede it in the order. Both answers start from Get, so a kind without a row throws.
 */
#include "home/records/BuildingBasicConfig.h"

namespace kelp {

KELP_TABLE(BuildingBasicConfig);

const BuildingBasicData& BuildingBasicConfig::Get(BuildingType type) const {
    const BuildingBasicData* row = GetConfigByID(static_cast<int>(type));
    if (!row) throw DataError(Format("{0} has no row for {1}", FileName(), type));
    return *row;
}

bool BuildingBasicConfig::IsDefaultUnlock(BuildingType type) const {
    const BuildingDefaultState state = Get(type).DefaultState;
    return state == BuildingDefaultState::OnlyBuild || state == BuildingDefaultState::DefaultShow;
}

// Kinds with an equal Order do not precede each other: with Orders 1, 2 and 2, either kind at 2
// gets just the first.
std::vector<const BuildingBasicData*> BuildingBasicConfig::GetBeforeOrderDatas(BuildingType type) const {
    const int order = Get(type).Order;
    std::vector<const BuildingBasicData*> earlier;
    for (const BuildingBasicData& row : All())
        if (row.Order > 0 && row.Order < order) earlier.push_back(&row);
    return earlier;
}

} // namespace kelp
