#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

class LineView;

/// Draws a line from the player's vehicle to the burrow that waits to be cleared.
class GuideLineManager : public ComponentSingleton<GuideLineManager> {
public:
    KELP_FIELDS(lineRenderer)

    void ShowLine(Vec3 beginPoint, Vec3 endPoint);
    void HideLine();

private:
    void HandleAwake() override;
    void OnFrame() override;

    Ref<LineView> lineRenderer;
};

} // namespace kelp
