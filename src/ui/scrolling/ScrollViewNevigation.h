#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class ScrollView;

/// Scrolls an item to the middle of the viewport, or as near to it as the list's ends allow.
class ScrollViewNevigation : public Component {
public:
    KELP_FIELDS(scrollRect, viewport, content)

    void Nevigate(const UiRect& item);

private:
    void OnWake() override;

    // When unset: its own, the child "Viewport", and that one's child "Content".
    Ref<ScrollView> scrollRect;
    Ref<UiRect> viewport;
    Ref<UiRect> content;
};

} // namespace kelp
