/*
 * Draws objects that move in fixed steps part of the way back along their last step. Around each
 * step the smoother has its members record where they were and where they ended; PrepareDrawing
 * turns the finished steps into one matrix per transform, and DrawnWorld looks these up.
 * PrepareDrawing has to run first in a frame, since its matrices stand until it runs again.
 */
#include "engine/render/SmoothMotion.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(SmoothMotion);

/// Watches the fixed steps for all SmoothMotions.
class MotionSmoother {
public:
    MotionSmoother() {
        Engine::Current().On(Phase::BeforeFixedStep).Subscribe(Owner(), [this] {
            members.ForEach([](SmoothMotion& motion) { motion.BeginStep(); });
        });
        Engine::Current().On(Phase::AfterFixedStep).Subscribe(Owner(), [this] {
            members.ForEach([](SmoothMotion& motion) { motion.EndStep(); });
        });
    }

    Roster<SmoothMotion> members;
    std::unordered_map<const Transform*, Mat4> rewinds;
};

void SmoothMotion::PrepareDrawing() {
    MotionSmoother& smoother = PerRun<MotionSmoother>();
    smoother.rewinds.clear();
    const float share = 1 - Time::StepFraction();
    smoother.members.ForEach([&](const SmoothMotion& motion) {
        if (motion.progress == Progress::StepEnded) smoother.rewinds[&motion.GetTransform()] = motion.Rewind(share);
    });
}

Mat4 SmoothMotion::DrawnWorld(const Transform& transform) {
    const auto& rewinds = PerRun<MotionSmoother>().rewinds;
    for (const Transform* above = &transform; above && !rewinds.empty(); above = above->Parent()) {
        // The nearest smoothed ancestor wins and the search ends there, so the rewinds of nested
        // SmoothMotions do not add up.
        if (const auto found = rewinds.find(above); found != rewinds.end()) return found->second * transform.World();
    }
    return transform.World();
}

Vec3 SmoothMotion::ShownPosition(const Transform& transform) {
    const SmoothMotion* motion = transform.Object().FindInParents<SmoothMotion>();
    if (!motion || !motion->IsActive() || motion->progress != Progress::StepEnded) return transform.Position();
    return Vec3(motion->Rewind(1 - Time::StepFraction()) * Vec4(transform.Position(), 1));
}

void SmoothMotion::OnEnable() {
    Snap();
    PerRun<MotionSmoother>().members.Join(seat, *this);
}

const Transform& SmoothMotion::Watched() const {
    return follows ? *follows : GetTransform();
}

void SmoothMotion::BeginStep() {
    progress = Progress::StepBegun;
    from = Watched().Position();
    fromRotation = GetTransform().Rotation();
}

void SmoothMotion::EndStep() {
    to = Watched().Position();
    toRotation = GetTransform().Rotation();
    // A Snap in the middle of a step, as when the object is enabled there, also leaves the step
    // unsmoothed, because its start was never recorded.
    const bool glided = progress == Progress::StepBegun && Distance(from, to) <= teleportDistance;
    progress = glided ? Progress::StepEnded : Progress::None;
}

Mat4 SmoothMotion::Rewind(float share) const {
    // A half turn within one step is a flip of facing, not a spin.
    constexpr float QuarterTurnDot = 0.7f;
    // The dot is the cosine of half the angle between the rotations, so turns up to about 91
    // degrees are smoothed. Its sign means nothing, as q and -q are the same rotation.
    const bool spun = std::abs(glm::dot(fromRotation, toRotation)) > QuarterTurnDot;
    const Quat turn = spun ? Slerp(toRotation, fromRotation, share) * glm::inverse(toRotation) : NoRotation;
    const Vec3 pivot = GetTransform().Position();
    Mat4 rewind = glm::mat4_cast(turn);
    // A point p goes to pivot + turn * (p - pivot) + (from - to) * share. After a step from x = 0
    // to x = 1, a share of 0.75 shows the object at 0.25.
    rewind[3] = Vec4(pivot - turn * pivot + (from - to) * share, 1);
    return rewind;
}

} // namespace kelp
