#pragma once

#include "engine/scene/SceneObject.h"

namespace kelp {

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
