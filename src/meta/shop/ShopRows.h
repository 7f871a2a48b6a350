#pragma once

#include "core/helpers/EngineExtension.h"
#include "engine/canvas/Image.h"
#include "meta/tasks/screens/ListRows.h"

namespace kelp {

// What the lists and rows of the shop's screens share.

/// Copies a hidden original under `parent`, lets `fill` fill the copy, and shows it.
template <class Row, class Fill>
Ref<Row> AddShopRow(const Row& original, Transform& parent, Fill fill) {
    Row& row = Instantiate(original, &parent);
    TransformExtension::ResetLocal(row.GetTransform());
    fill(row);
    row.Object().SetActive(true);
    return row;
}

inline void ShowAtNativeSize(Image& image, Sprite sprite) {
    image.SetSprite(sprite);
    image.SetNativeSize();
}

} // namespace kelp
