/*
 * Finds the look and level cap of a quality by a linear search, which the check at load uses as
 * well.
 */
#include "fight/equipment/EquipQualityConfig.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace kelp {

KELP_SETTINGS(EquipQualityConfig);

void EquipQualityConfig::AfterRead(const DataReader& reader) const {
    for (const EquipQuality quality : EnumValues<EquipQuality>())
        if (!GetQualityData(quality)) reader.Fail(Format("no entry for {0}", quality));
}

const EquipQualityData* EquipQualityConfig::GetQualityData(EquipQuality quality) const {
    const auto found = std::ranges::find(equipBackImgDatas, quality, &EquipQualityData::quality);
    // The pointer leads into equipBackImgDatas, so it holds only while that list is unchanged. If
    // a quality is listed twice, the first entry is used.
    return found == equipBackImgDatas.end() ? nullptr : &*found;
}

const EquipQualityData& EquipQualityConfig::Get(EquipQuality quality) const {
    const EquipQualityData* data = GetQualityData(quality);
    if (!data) throw DataError(Format("{0} has no entry for {1}", FileName(), quality));
    return *data;
}

} // namespace kelp
