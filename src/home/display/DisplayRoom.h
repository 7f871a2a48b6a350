#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/base/Math.h"

namespace kelp {

/// What the home display leaves of the screen to the map: the band between the bars and counters along the top and
/// the goal line, less the menu buttons that are shown at its sides. What the camera shows the player belongs there.
class DisplayRoom : public ComponentSingleton<DisplayRoom> {
public:
    KELP_FIELDS(topRow, bottomRow, sideButtons)

    /// Whether a rectangle of the screen, in pixels from its bottom left, lies that far within the band and that far
    /// from every shown button. They are given, measured once, since a caller tries many rectangles against them.
    static bool IsClear(const Rect& band, const std::vector<Rect>& buttons, const Rect& box, float margin);
    /// The band, and the shown buttons within it.
    Rect Band() const;
    std::vector<Rect> ShownButtons() const;

private:
    std::vector<Ref<Transform>> topRow; // the lowest of them bounds the band
    Ref<Transform> bottomRow;
    std::vector<Ref<Transform>> sideButtons;
};

} // namespace kelp
