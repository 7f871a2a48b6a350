#pragma once

#include <algorithm>
#include <limits>

#include "core/save/PersistenceData.h"

namespace kelp {

/// Brings a damaged number back into its range, as its owner opens it. A sound one is not written.
inline void KeepWithin(PersistenceData<int>& cell, int least, int most = std::numeric_limits<int>::max()) {
    if (const int kept = std::clamp(cell.Value(), least, most); kept != cell.Value()) cell.SetValue(kept);
}

} // namespace kelp
