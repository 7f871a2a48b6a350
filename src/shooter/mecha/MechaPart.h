#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "shooter/values/Property.h"
#include "shooter/values/TalentType.h"

namespace kelp {

class Entity;
struct SkillInfoGroup;

/// Fight values by their type: the ones that abilities can raise. It points at them, so it cannot be copied.
class UpgradableValues {
public:
    UpgradableValues() = default;
    UpgradableValues(const UpgradableValues&) = delete;

    void Add(SingleType type, Property& value) { values[type] = &value; }
    bool Has(SingleType type) const { return values.contains(type); }
    /// Ignores a type that it lacks.
    void Upgrade(const SkillInfoGroup& group);
    /// True for a type that it lacks.
    bool IsLimitFull(SingleType type) const;

private:
    std::map<SingleType, Property*> values;
};

/// A child of the mecha with fight values of its own, made from a table row and the talents: an add-on weapon, or the
/// pickup circle.
class MechaPart : public Component {
public:
    virtual SingleData GetData(SingleType type) const = 0;
    Intensify GetIntensify(SingleType type) const;
    /// Equipment never changes these values.
    static Intensify GetEquipIntensify() { return {}; }

    bool Owns(SingleType type) const { return values.Has(type); }
    virtual void OnUpgrade(const SkillInfoGroup& group) { values.Upgrade(group); }
    bool IsLimitFull(SingleType type) const { return values.IsLimitFull(type); }

protected:
    explicit MechaPart(TalentType talents) : talentType(talents) {}
    /// Builds a member's value afresh, and opens it to abilities.
    void Build(Property& value, SingleType type);

    Ref<Entity> host;

private:
    TalentType talentType;
    UpgradableValues values;
};

} // namespace kelp
