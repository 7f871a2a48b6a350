#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace kelp {

class Camera;
class Transform;

/// Keeps the pad of what the player is asked to do next, and its card, in the room that the home display leaves,
/// whenever they are in the window: the map camera stands off the place it would take by the offset that this gives.
class GuideFraming {
public:
    /// What the camera is to show: a point, and the card over it when it is a pad that a building points at.
    struct Subject {
        Vec3 point{0};
        Ref<Transform> card;
    };
    static Subject SubjectOf(const Transform& lookedAt);

    /// For the camera standing at `place` to look at the subject: the least move, in the plane of the view, that
    /// brings that pad and card into the room while the subject and its card stay in it. Zero when they are in
    /// it already, when no part of them would be in the window, and when there is no such pad. A move that cannot
    /// clear them whole goes as far as the subject allows.
    static Vec3 OffsetFrom(const Camera& camera, Vec3 place, const Subject& subject);
};

} // namespace kelp
