/*
 * Loads speed settings by name, keeps them in a map for the run and finds the row for a phase of a
 * count.
 */
#include "ui/numbers/NumberDisplayerConfig.h"

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/base/RunState.h"

namespace kelp {

namespace {

struct LoadedConfigs {
    std::map<std::string, NumberDisplayerConfig> byName;
};

// Rows are matched by their Type, so their order in the file is free; of two with the same type,
// the first counts.
template <class T>
const DisplaySpeed<T>& RowOf(const std::vector<DisplaySpeed<T>>& rows, DisplaySpeedType type) {
    const auto row = std::ranges::find(rows, type, &DisplaySpeed<T>::Type);
    if (row == rows.end()) throw DataError(Format("a number displayer's speeds have no row {0}", type));
    return *row;
}

} // namespace

// The getters are called only for the error they throw. The three types are those that CountUp
// asks for.
KELP_CONTENT_CHECK(NumberDisplayerConfig) {
    const NumberDisplayerConfig& config = NumberDisplayerConfig::Named(NumberDisplayerConfig::DefaultName);
    for (const auto type : {DisplaySpeedType::Slow, DisplaySpeedType::Medium1, DisplaySpeedType::Medium2}) {
        config.GetIntSpeedData(type);
        config.GetFloatSpeedData(type);
    }
}

const NumberDisplayerConfig& NumberDisplayerConfig::Named(const std::string& name) {
    // try_emplace makes an empty config for a new name, which the file then fills in place. Map
    // entries do not move when others are added, so references handed out earlier stay valid.
    const auto [entry, isNew] = PerRun<LoadedConfigs>().byName.try_emplace(name);
    if (isNew) Resources::Load("settings/" + name + ".json", entry->second);
    return entry->second;
}

const IntDisplaySpeed& NumberDisplayerConfig::GetIntSpeedData(DisplaySpeedType type) const {
    return RowOf(IntSpeedDatas, type);
}

const FloatDisplaySpeed& NumberDisplayerConfig::GetFloatSpeedData(DisplaySpeedType type) const {
    return RowOf(FloatSpeedDatas, type);
}

} // namespace kelp
