#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace kelp {

KELP_ENUM(DisplaySpeedType, Slow, Medium1, Medium2, Fast);

/// The pace of one phase of a count.
template <class T>
struct DisplaySpeed {
    KELP_FIELDS(Type, Duration, Step, StepDuration)

    DisplaySpeedType Type = DisplaySpeedType::Slow;
    float Duration = 0; // seconds, after which the phase jumps to its end
    T Step = 0;
    float StepDuration = 0; // seconds
};

using IntDisplaySpeed = DisplaySpeed<int>;
using FloatDisplaySpeed = DisplaySpeed<float>;

/// How fast number displayers count: a file in data/settings.
class NumberDisplayerConfig {
public:
    KELP_FIELDS(IntSpeedDatas, FloatSpeedDatas)

    static constexpr const char* DefaultName = "NumberDisplayerConfig";
    /// Read once a run.
    static const NumberDisplayerConfig& Named(const std::string& name);

    // These throw DataError for a missing row.
    const IntDisplaySpeed& GetIntSpeedData(DisplaySpeedType type) const;
    const FloatDisplaySpeed& GetFloatSpeedData(DisplaySpeedType type) const;

    std::vector<IntDisplaySpeed> IntSpeedDatas;
    std::vector<FloatDisplaySpeed> FloatSpeedDatas;
};

} // namespace kelp
