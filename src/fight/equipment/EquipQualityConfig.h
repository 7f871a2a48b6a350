#pragma once

#include "core/config/ScriptableSingleton.h"
#include "engine/render/Sprite.h"
#include "fight/equipment/Equip.h"

namespace kelp {

/// The look and the level cap of one quality.
struct EquipQualityData {
    KELP_FIELDS(quality, backImg, backTitleImg, titleTag, levelMax)

    EquipQuality quality = EquipQuality::Quality1;
    Sprite backImg;      // the frame of a cell
    Sprite backTitleImg; // the plate under the quality's name
    TextTag titleTag;
    int levelMax = 1;
};

/// The six qualities.
class EquipQualityConfig : public ScriptableSingleton<EquipQualityConfig> {
public:
    KELP_FIELDS(equipBackImgDatas)
    /// Fails when a quality is missing.
    void AfterRead(const DataReader& reader) const;

    /// Null for a number that is no quality.
    const EquipQualityData* GetQualityData(EquipQuality quality) const;
    /// Throws DataError for such a number.
    const EquipQualityData& Get(EquipQuality quality) const;

    std::vector<EquipQualityData> equipBackImgDatas;
};

} // namespace kelp
