#pragma once

#include <string>

#include "engine/base/Enum.h"

namespace kelp {

/// The subjects that a log line can be tagged with.
class LogTag {
public:
    static constexpr int RuntimeFlagInt = -1;

    /// Empty for a number that is no LogSubject.
    static std::string GetTag(int tagInt);
};

KELP_ENUM(LogSubject, None, App, Save, Config, Scene, Audio, Input, Interface, Language, Building, Research, Power,
          Rover, Robot, Guide, Stage, Enemy, Mecha, Weapon, Pickup, Equipment, Talent, Task, Shop, Reward, Ads,
          Purchase, Account, Network, Analytics, Push);

/// Decides which tagged lines are written, and how.
class ICheckTagDelegate {
public:
    virtual ~ICheckTagDelegate() = default;
    virtual bool Check(int tagInt) const = 0;
    virtual std::string GetTagFormatString(int tagInt, const std::string& value) const = 0;
};

/// Lets every tag through, as "Tag(frame): text".
class VexolinCheckTagDelegate : public ICheckTagDelegate {
public:
    bool Check(int /*tagInt*/) const override { return true; }
    std::string GetTagFormatString(int tagInt, const std::string& value) const override;
};

} // namespace kelp
