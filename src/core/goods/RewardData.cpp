/*
 * Reads a reward from the goods shorthand or from its spelt-out fields.
 */
#include "core/goods/RewardData.h"

#include "core/goods/GoodsShorthand.h"

namespace kelp {

void RewardData::Read(const DataReader& reader) {
    ReadGoodsOrFields(reader, *this);
}

} // namespace kelp
