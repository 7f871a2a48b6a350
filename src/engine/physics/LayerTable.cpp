/*
 * Turns the layer names and pairs of the settings into one bit mask per layer, so that asking
 * whether two layers meet takes a shift.
 */
#include "engine/physics/LayerTable.h"

#include "engine/base/Format.h"
#include "engine/base/Resources.h"

namespace kelp {

void LayerTable::AfterRead(const DataReader& reader) {
    const auto numberOf = [&](const std::string& name) {
        const auto found = layers.find(name);
        if (found == layers.end() || found->second < 0 || found->second >= LayerCount)
            reader.Fail(Format("\"{0}\" names no layer from 0 to 31", name));
        return found->second;
    };
    for (const auto& [name, others] : meet) {
        for (const std::string& other : others) {
            // Set both ways, which keeps the table symmetric: a pair of layers 2 and 5 sets bit 5
            // in partners[2] and bit 2 in partners[5].
            partners[numberOf(name)] |= 1u << numberOf(other);
            partners[numberOf(other)] |= 1u << numberOf(name);
        }
    }
}

LayerTable LayerTable::Load() {
    LayerTable table;
    Resources::Load("settings/Physics.json", table);
    return table;
}

KELP_CONTENT_CHECK(PhysicsLayers) {
    LayerTable::Load();
}

} // namespace kelp
