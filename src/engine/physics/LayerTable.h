#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Fields.h"

namespace kelp {

/// Which layers meet, from data/settings/Physics.json.
class LayerTable {
public:
    static constexpr int LayerCount = 32;

    KELP_FIELDS(layers, meet)
    void AfterRead(const DataReader& reader);
    static LayerTable Load();

    /// A bit for each layer that this one meets.
    std::uint32_t PartnersOf(int layer) const { return partners.at(layer); }
    bool Meet(int a, int b) const { return PartnersOf(a) >> b & 1; }

private:
    std::map<std::string, int> layers;                    // the names that `meet` uses
    std::map<std::string, std::vector<std::string>> meet; // each pair is written once
    std::array<std::uint32_t, LayerCount> partners{};
};

} // namespace kelp
