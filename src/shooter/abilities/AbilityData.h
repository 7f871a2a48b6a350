#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "shooter/guns/AutoFire.h"
#include "shooter/stage/Variate.h"
#include "shooter/values/SingleType.h"

namespace kelp {

/// By how much an ability changes a value.
struct SkillInfo {
    SkillInfo() = default;
    SkillInfo(int id, int am, bool a) : add(a), amount(am), skillId(id) {}

    bool add = true; // points; otherwise percent
    int amount = 0;
    int skillId = 0;
};

/// One change to one fight value. Data writes {"Penetrate": 1} for points and {"BulletHurt": "30%"} for percent.
struct SkillInfoGroup {
    SkillInfoGroup() = default;
    SkillInfoGroup(SingleType type, SkillInfo info) : skillType(type), skillInfo(info) {}
    void Read(const DataReader& reader);

    SingleType skillType = SingleType::InvalidType;
    SkillInfo skillInfo;
};

/// One card of the level-up choice.
struct AbilityData {
    KELP_FIELDS(id, follows, nameTag, describeTag, isSuper, aircraftType, starInfo, displayInfo, skillGroups, prevIds,
                maxUpgradeTimes, showRate, backIcon, icon, groupIcon)

    void Initialize() { upgradeTimes = Variate<int>(0); }
    void ResetUpgradeTimes() { upgradeTimes.SetValue(0); }
    /// Counts it as taken; Player::OnUpgrade does the rest.
    void Apply() { upgradeTimes.Add(1); }
    bool HasApplyOnceAtLeast() const { return upgradeTimes.Value() > 0; }
    bool IsMaxUpgradeTimesLimited() const { return upgradeTimes.Value() >= maxUpgradeTimes; }

    int id = 0;
    /// An earlier ability of which this is the next step. It then needs that one, shows one star and one level more,
    /// and is like it in all that the data leaves out.
    int follows = 0;
    TextTag nameTag;
    TextTag describeTag;
    bool isSuper = false;
    AircraftType aircraftType = AircraftType::Invalid; // whose values a drone ability changes
    Vec2Int starInfo{0};                               // x lit stars of y
    Vec2Int displayInfo{0};                            // its slot in the fight display, and the level shown; 0 is "Max"
    std::vector<SkillInfoGroup> skillGroups;
    std::vector<int> prevIds; // all of these must be taken first
    int maxUpgradeTimes = 1;
    int showRate = 0; // its weight in the draw
    Sprite backIcon;
    Sprite icon;
    Sprite groupIcon; // the partner that leads to a super form; may be empty

    Variate<int> upgradeTimes; // in this fight
};

} // namespace kelp
