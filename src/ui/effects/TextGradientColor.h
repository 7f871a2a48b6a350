#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/tween/Curve.h"

namespace kelp {

/// Runs a gradient over each character of the text on its object, from the top down or from the left.
/// The first and last colours lie on the character's edges, whatever their times.
class TextGradientColor : public MeshEffect {
public:
    KELP_FIELDS(gradientColor, isVertical, isMultiplyTextColor)

    void ModifyQuad(UiMesh& quad) const override;

    Gradient gradientColor;
    bool isVertical = true;
    bool isMultiplyTextColor = false; // false replaces the text's colour
};

} // namespace kelp
