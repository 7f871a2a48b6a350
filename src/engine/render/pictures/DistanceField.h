#pragma once

#include "engine/render/pictures/Picture.h"

namespace kelp {

/// Replaces each alpha (how much of the pixel a shape covers) by the distance to the shape's edge: a half on the
/// edge, 0 at `spread` pixels outside, 1 at `spread` pixels inside. Such a picture can be drawn sharp at any size.
void MakeDistanceField(Picture& picture, float spread);

} // namespace kelp
