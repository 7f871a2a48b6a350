#pragma once

#include "engine/scene/SceneObject.h"

namespace kelp {

/// Seconds from the opening of a list of tasks until its rows show: the panel has popped up by then.
inline constexpr float ListRowsDelay = 0.2f;

/// Puts a shown copy of `original` at the end of `root`, and of `rows`.
template <class Row>
Row& AddRow(std::vector<Ref<Row>>& rows, const Row& original, Transform& root) {
    Row& row = Instantiate(original, &root);
    row.Object().SetActive(true);
    rows.emplace_back(&row);
    return row;
}

/// The rows leave their layout at once, and are freed at the end of the frame.
template <class Row>
void DestroyRows(std::vector<Ref<Row>>& rows) {
    for (const Ref<Row>& row : std::exchange(rows, {})) {
        row->Object().SetActive(false);
        row->Object().Destroy();
    }
}

} // namespace kelp
