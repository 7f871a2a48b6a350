#pragma once

#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

namespace kelp {

/// Evens out movement made in fixed steps, which do not keep time with the screen: the object and everything under it,
/// cameras included, is drawn part of the way through its last step. Transforms stay as they are, and movement made
/// outside the steps shows at once.
class SmoothMotion : public Component {
public:
    KELP_FIELDS(follows, teleportDistance)

    /// Shows the object where it really is, until the next step.
    void Snap() { progress = Progress::None; }

    /// Works out this frame's places for DrawnWorld.
    static void PrepareDrawing();
    /// The transform's world matrix as it is drawn.
    static Mat4 DrawnWorld(const Transform& transform);
    /// Where the object appears in this frame, drawn or not: what a camera should trail.
    static Vec3 ShownPosition(const Transform& transform);

    /// For an object that is put on another every frame, such as a camera: it lags just as that one does.
    Ref<Transform> follows;
    float teleportDistance = 2; // a step longer than this is not smoothed; world units

private:
    friend class MotionSmoother;
    enum class Progress { None, StepBegun, StepEnded };

    void OnEnable() override;
    void OnDisable() override { seat.Leave(); }

    const Transform& Watched() const;
    void BeginStep();
    void EndStep();
    /// What takes the object back by this share of its last step.
    Mat4 Rewind(float share) const;

    Roster<SmoothMotion>::Seat seat;
    Progress progress = Progress::None;
    Vec3 from{0}, to{0};
    Quat fromRotation = NoRotation, toRotation = NoRotation;
};

} // namespace kelp
