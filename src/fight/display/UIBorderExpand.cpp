/*
 * Sets the offsets to `Expand` outwards on each side: 2 gives -2 and 2 on both axes.
 */
#include "fight/display/UIBorderExpand.h"

#include "engine/scene/UiRect.h"

namespace kelp {

KELP_COMPONENT(UIBorderExpand);

void UIBorderExpand::Expanding() {
    UiRect* rect = GetTransform().AsRect();
    if (!rect) return Log::Error("UIBorderExpand need a RectTransform component!");
    rect->SetOffsets(Vec2(-Expand), Vec2(Expand));
}

} // namespace kelp
