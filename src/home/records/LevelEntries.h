#pragma once

#include <vector>

namespace kelp {

/// The first entry for a level in a table row's list; null when there is none, or no row.
template <class Row, class Entry>
const Entry* FindLevelEntry(const Row* row, std::vector<Entry> Row::*entries, int level) {
    if (row)
        for (const Entry& entry : row->*entries)
            if (entry.Level == level) return &entry;
    return nullptr;
}

} // namespace kelp
