/*
 * Moves the band's anchors towards the place that _MaskSpeed.x sets.
 */
#include "fight/equipment/screens/ShineImage.h"

#include "engine/scene/UiRect.h"

namespace kelp {
namespace {

constexpr float BandHeight = 0.5f; // of the parent's

} // namespace

KELP_COMPONENT(ShineImage);

void ShineImage::OnFrame() {
    // The minimum limits only the rise: a lower target is reached at once. For x = -0.5 the target
    // is 1.5, one second away from 0 at the default speed.
    const float next = std::min(1 - _MaskSpeed.x, top + glideSpeed * Time::Delta());
    if (std::exchange(top, next) != next) GetRect().SetAnchors({0, top - BandHeight}, {1, top});
}

} // namespace kelp
