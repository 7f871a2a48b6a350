#pragma once

#include "core/goods/GoodIDs.h"
#include "engine/base/Fields.h"

namespace kelp {

/// Reads a record that can be made from goods and a count, written as {"Money": 50} or with its fields spelt out.
template <class Record>
void ReadGoodsOrFields(const DataReader& reader, Record& record) {
    const std::vector<Json::Member>& members = reader.Members();
    const std::optional<GoodIDs> goods = members.size() == 1 ? ParseEnum<GoodIDs>(members[0].key) : std::nullopt;
    if (goods)
        record = Record(*goods, reader.Member(members[0].key).Int());
    else
        ReadFields(reader, record);
}

} // namespace kelp
