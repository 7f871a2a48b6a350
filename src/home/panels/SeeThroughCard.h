#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class CanvasGroup;

/// Fades a floating card while the rover is hidden behind it.
class SeeThroughCard : public Component {
public:
    KELP_FIELDS(group)

private:
    void OnFrame() override;
    bool IsHidingRover() const;

    Ref<CanvasGroup> group;
};

} // namespace kelp
