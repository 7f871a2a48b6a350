#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shooter/values/Interfaces.h"
#include "shooter/values/SingleType.h"

namespace kelp {

/// The timing of one kind of enemy skill, in milliseconds.
struct FixedSkillData {
    KELP_FIELDS(id, delayTime, spaceTime, stayTime)

    int ID() const { return id; }

    int id = 0;
    int delayTime = 0; // after the enemy appears
    int spaceTime = 0; // between two uses
    int stayTime = 0;  // for which a laser stays on
};

/// A row for each subclass of SkillBase.
class FixedSkillDataConfig : public ScriptableConfigGroup<FixedSkillData, FixedSkillDataConfig> {
public:
    bool IsValidId(int id) const { return HasConfigByID(id); }
};

/// One pattern of bullets fired in a circle.
struct RingBulletData {
    KELP_FIELDS(id, bulletId, timeSpaceData, timeDelayData, bulletHurtData, bulletCountData, bulletSpeedData,
                shootDistData, shootTimeData)

    int ID() const { return id; }

    int id = 0;
    int bulletId = 0;
    SingleData timeSpaceData; // seconds between rings
    SingleData timeDelayData; // stage steps before it starts counting those
    SingleData bulletHurtData;
    SingleData bulletCountData;
    SingleData bulletSpeedData;
    SingleData shootDistData;
    SingleData shootTimeData; // milliseconds between two bullets
};

/// The rings that enemy rows can name.
class RingBulletDataConfig : public ScriptableConfigGroup<RingBulletData, RingBulletDataConfig> {};

/// How a skill is presented.
struct SkillData {
    KELP_FIELDS(id, nameTag, describeTag, icon)

    int ID() const { return id; }

    int id = 0;
    TextTag nameTag, describeTag;
    Sprite icon;
};

/// The names and pictures of the enemies' skills.
class SkillDataConfig : public ScriptableConfigGroup<SkillData, SkillDataConfig> {};

/// Attaches a skill's description to an object.
class Skill : public Component, public IIdentify {
public:
    KELP_FIELDS(data)

    int GetId() const override { return data.id; }
    /// Throws: a skill is no entity.
    EntityType GetEntityType() const override;
    const SkillData& GetData() const { return data; }

private:
    SkillData data;
};

} // namespace kelp
