/*
 * Leaves the reading to a shared helper, so the short form works here too.
 */
#include "home/records/ResourceInfoData.h"

#include "core/goods/GoodsShorthand.h"

namespace kelp {

void ResourceInfoData::Read(const DataReader& reader) {
    ReadGoodsOrFields(reader, *this);
}

} // namespace kelp
