#pragma once

#include "core/time/WallInterval.h"
#include "engine/scene/Component.h"

namespace kelp {

/// Keeps the red dot of the home display's task button, and counts the day as played.
class MainUITaskEntry : public Component {
public:
    KELP_FIELDS(taskRedPoint)

private:
    void OnEnable() override;
    void OnFrame() override;
    void RefreshRedPoint();

    Ref<SceneObject> taskRedPoint;
    WallInterval checkInterval{5};
};

} // namespace kelp
