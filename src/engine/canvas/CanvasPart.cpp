/*
 * Narrows the state that a canvas walk hands down: fading multiplies and clips intersect, so a
 * nested part can only tighten them.
 */
#include "engine/canvas/CanvasPart.h"

#include "engine/canvas/CanvasWalk.h"

namespace kelp {

KELP_COMPONENT(CanvasGroup);
KELP_COMPONENT(RectMask);

void CanvasGroup::Affect(CanvasState& state) const {
    state.alpha *= Clamp01(alpha);
    state.blocksTaps &= blocksTaps;
}

void RectMask::Affect(CanvasState& state) const {
    const Rect box = BoxInSpace(GetRect(), state);
    state.clip = state.clip ? state.clip->Intersection(box) : box;
    state.levelsUnderMask = 0;
}

} // namespace kelp
