/*
 * Builds event parameters and renders them as text. Each constructor fills one value field and
 * sets Type to match, and GetString reads Type to find that field again; the other two value
 * fields stay at their defaults.
 */
#include "core/analytics/IStatic.h"

#include "engine/base/Format.h"

namespace kelp {

StaticParameter::StaticParameter(std::string name, std::int64_t value)
    : Name(std::move(name)), LongValue(value), Type(StaticParameterType::Long) {}

StaticParameter::StaticParameter(std::string name, double value)
    : Name(std::move(name)), DoubleValue(value), Type(StaticParameterType::Double) {}

StaticParameter::StaticParameter(std::string name, std::string value)
    : Name(std::move(name)), StringValue(std::move(value)), Type(StaticParameterType::String) {}

std::string StaticParameter::GetString() const {
    if (Type == StaticParameterType::String) return StringValue;
    return Type == StaticParameterType::Long ? ToText(LongValue) : ToText(DoubleValue);
}

} // namespace kelp
