#pragma once

#include "core/goods/GoodIDs.h"
#include "engine/base/Fields.h"

namespace kelp {

/// So many of one kind of goods: a line of a cost or of a store's contents. Data may write it as {"YeKe": 5}.
struct ResourceInfoData {
    KELP_FIELDS(itemID, count)

    ResourceInfoData() = default;
    ResourceInfoData(GoodIDs itemID, int count) : itemID(itemID), count(count) {}
    explicit ResourceInfoData(Vec2Int pair) : itemID(static_cast<GoodIDs>(pair.x)), count(pair.y) {}

    void Read(const DataReader& reader);
    bool operator==(const ResourceInfoData&) const = default;

    GoodIDs itemID = GoodIDs::Null;
    int count = 0;
};

} // namespace kelp
