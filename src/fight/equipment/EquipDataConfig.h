#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "engine/render/Sprite.h"
#include "fight/equipment/Equip.h"
#include "home/records/ResourceInfoData.h"
#include "shooter/values/SingleType.h"

namespace kelp {

/// The flat bonus of one quality: `basic + levelAdd * level` points. Data writes [type, basic, levelAdd].
struct EquipLevelInfo {
    EquipLevelInfo() = default;
    explicit EquipLevelInfo(glm::ivec3 v) : type(static_cast<SingleType>(v.x)), basic(v.y), levelAdd(v.z) {}

    void Read(const DataReader& reader);

    SingleType type = SingleType::InvalidType;
    int basic = 0;
    int levelAdd = 0;
};

/// Reaching a level costs `basicValue + addValue * level` of these goods, and at most `maxValue`.
/// Data writes the four in this order.
struct EquipLevelUpCostData {
    EquipLevelUpCostData() = default;
    EquipLevelUpCostData(GoodIDs goodID, int basicValue, int addValue, int maxValue)
        : goodID(goodID), basicValue(basicValue), addValue(addValue), maxValue(maxValue) {}

    void Read(const DataReader& reader);

    GoodIDs goodID = GoodIDs::Null;
    int basicValue = 0;
    int addValue = 0;
    int maxValue = 0;
};

/// The numbers of one skill step. Data writes only the list; the quality is the step's place in its row.
struct EquipSkillInfo {
    EquipSkillInfo() = default;
    EquipSkillInfo(EquipQuality quality, std::vector<float> arguments)
        : quality(quality), arguments(std::move(arguments)) {}

    void Read(const DataReader& reader) { ReadValue(reader, arguments); }

    EquipQuality quality = EquipQuality::Quality1;
    std::vector<float> arguments;
};

/// One kind of equipment. Its lists by quality or step have six entries; steps count from 1.
struct EquipData {
    KELP_FIELDS(id, nameTag, describeTag, type, groupId, levelInfos, levelUpCostDatas, skillInfos, allSkillDesTag, icon)
    /// Fails on a list of the wrong length, and reports a step that lacks what its skill reads.
    void AfterRead(const DataReader& reader);

    int ID() const { return id; }
    const EquipLevelInfo& GetLevelInfo(EquipQuality quality) const;
    /// Points.
    int GetBasicAddition(EquipQuality quality, SingleType valueType, int level) const;
    /// Percent.
    int GetRateAddition(EquipQuality quality, SingleType valueType) const;
    int GetRateAddition(int step) const;

    const std::vector<float>& GetSkillParams(int step) const { return skillInfos.at(step - 1).arguments; }
    std::string GetSkillDesTag(int step) const;
    /// The step's text with its arguments filled in; empty for a step without a description.
    std::string DescribeSkill(int step) const;

    /// What it costs to reach this level from the one below.
    std::vector<ResourceInfoData> GetLevelUpCostData(int level) const;
    /// What it costs to rise from `fromLevel` to `toLevel`.
    std::vector<ResourceInfoData> GetLevelUpCostDataSum(int fromLevel, int toLevel) const;

    int id = 0;
    TextTag nameTag;
    TextTag describeTag;
    EquipType type = EquipType::Weapon;
    int groupId = 0; // for designers
    std::vector<EquipLevelInfo> levelInfos;
    std::vector<EquipLevelUpCostData> levelUpCostDatas;
    std::vector<EquipSkillInfo> skillInfos;
    std::vector<std::string> allSkillDesTag; // "" or "-1" where a step has no description
    Sprite icon;
};

/// Every kind of equipment.
class EquipDataConfig : public ScriptableConfigGroup<EquipData, EquipDataConfig> {
public:
    // Each throws DataError when there is no such row.
    const EquipData& GetEquipData(const Equip& equip) const { return GetEquipDataById(equip.id); }
    const EquipData& GetEquipDataById(int id) const;
    int GetEquipIdRandom() const;
};

} // namespace kelp
