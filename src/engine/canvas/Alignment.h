#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace kelp {

/// Where something stands in a larger rectangle.
KELP_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// The point of a rectangle that an alignment names, as fractions from the bottom left.
inline Vec2 PointOf(Alignment alignment) {
    const int cell = static_cast<int>(alignment);
    return Vec2(cell % 3, cell / 3) / 2.0f;
}

/// Indexes a Vec2.
enum Axis { AxisX, AxisY };

} // namespace kelp
