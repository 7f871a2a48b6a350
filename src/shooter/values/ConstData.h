#pragma once

#include "core/config/ScriptableConfigGroup.h"

namespace kelp {

/// A number or text that belongs to no other table.
struct ConstData {
    KELP_FIELDS(id, numberValue, stringValue)

    int ID() const { return id; }

    int id = 0;
    float numberValue = 0;
    std::string stringValue;
};

/// The shooter's loose constants. Without the row asked for, the default is the answer.
class ConstDataConfig : public ScriptableConfigGroup<ConstData, ConstDataConfig> {
public:
    float GetNumber(int id, float defaultv) const;
    std::string GetString(int id, const std::string& defaultv) const;
};

} // namespace kelp
