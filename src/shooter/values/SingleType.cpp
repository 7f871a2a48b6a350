/*
 * Reads fight values from table data and finds them again by type. A row's list is rebuilt on each
 * read and keeps the order of the data.
 */
#include "shooter/values/SingleType.h"

#include "engine/base/Log.h"

namespace kelp {

void SingleData::Read(const DataReader& reader) {
    if (!reader.Value().IsArray()) {
        basic = reader.Int();
        return;
    }
    // The lone number above leaves `limit` untouched, so a fresh object keeps NoLimit; an array
    // must give both numbers.
    if (reader.ItemCount() != 2) reader.Fail("expected a number or [basic, limit]");
    basic = reader.Item(0).Int();
    limit = reader.Item(1).Int();
}

void SingleDataList::Read(const DataReader& reader) {
    clear();
    for (const Json::Member& member : reader.Members()) {
        const DataReader value = reader.Member(member.key);
        if (const std::optional<SingleType> type = ParseEnum<SingleType>(member.key))
            emplace_back(SingleDataPair{*type, {}}).data.Read(value);
        else
            value.Fail("no such fight value");
    }
}

SingleData SingleDataList::Get(SingleType type, std::string_view rowClass) const {
    // A linear search, in which the first entry of a type wins.
    for (const SingleDataPair& pair : *this)
        if (pair.type == type) return pair.data;
    if (!rowClass.empty()) Log::Error("{0}({1}) not config!", rowClass, type);
    return {};
}

} // namespace kelp
