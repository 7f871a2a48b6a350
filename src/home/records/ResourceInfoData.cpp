#include "home/records/ResourceInfoData.h"

namespace kelp {

void ResourceInfoData::Read(const DataReader& reader) {
    const std::vector<Json::Member>& members = reader.Members();
    const std::optional<GoodIDs> goods = members.size() == 1 ? ParseEnum<GoodIDs>(members[0].key) : std::nullopt;
    if (goods)
        *this = {*goods, reader.Member(members[0].key).Int()};
    else
        ReadFields(reader, *this);
}

} // namespace kelp
