#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class AutoDir;
class Camera;
class CanvasGroup;

/// An arrow towards the first of its targets, while that is out of sight. Its canvas stands before the main camera,
/// so that the arrow and its targets share one world.
class TargetFinder : public Component {
public:
    KELP_FIELDS(rootObject, boxAutoDir, canvasGroup, badge)

    void AddTarget(Transform& target) { targets.emplace_back(&target); }
    /// True if others remain.
    bool RemoveTarget(const Transform& target);

private:
    void OnStart() override;
    void OnFrame() override { InnerUpdate(); }

    void InnerUpdate();
    /// Also shows, hides and aims the arrow.
    bool IsTargetOutScreen();
    void SetRootEnable(bool enable);

    Ref<SceneObject> rootObject;
    Ref<AutoDir> boxAutoDir;
    Ref<CanvasGroup> canvasGroup;
    Ref<Transform> badge; // rides on the arrow, and stays upright

    std::vector<Ref<Transform>> targets;
    Ref<Camera> targetCamera;
    bool isRootEnabled = false; // false already while it fades out
};

} // namespace kelp
