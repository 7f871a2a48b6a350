#include "engine/render/SmoothMotion.h"

#include "engine/base/Ahead.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(SmoothMotion);

/// Watches the fixed steps for all SmoothMotions.
class MotionSmoother {
public:
    MotionSmoother() {
        Engine::Current().On(Phase::BeforeFixedStep).Subscribe(Owner(), [this] {
            VisitAhead(members, &SmoothMotion::FetchForStep, &SmoothMotion::BeginStep);
        });
        Engine::Current().On(Phase::AfterFixedStep).Subscribe(Owner(), [this] {
            VisitAhead(members, &SmoothMotion::FetchForStep, &SmoothMotion::EndStep);
        });
    }

    void Join(SmoothMotion& motion) {
        motion.slot = members.size();
        members.push_back(&motion);
    }
    void Leave(SmoothMotion& motion) {
        members.back()->slot = motion.slot;
        members[motion.slot] = members.back();
        members.pop_back();
    }

    // A list and not a chain through the members, so that a pass over a crowd can ask for members ahead of the one
    // that it is at. Each member works alone, so the order does not matter.
    std::vector<SmoothMotion*> members;
    std::unordered_map<const Transform*, Mat4> rewinds;
};

void SmoothMotion::PrepareDrawing() {
    MotionSmoother& smoother = PerRun<MotionSmoother>();
    smoother.rewinds.clear();
    const float share = 1 - Time::StepFraction();
    for (const SmoothMotion* motion : smoother.members)
        if (motion->progress == Progress::StepEnded) smoother.rewinds[&motion->GetTransform()] = motion->Rewind(share);
}

Mat4 SmoothMotion::DrawnWorld(const Transform& transform) {
    const auto& rewinds = PerRun<MotionSmoother>().rewinds;
    for (const Transform* above = &transform; above && !rewinds.empty(); above = above->Parent()) {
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
    PerRun<MotionSmoother>().Join(*this);
}

void SmoothMotion::OnDisable() {
    if (MotionSmoother* smoother = FindPerRun<MotionSmoother>()) smoother->Leave(*this);
}

void SmoothMotion::FetchForStep(int /*round*/) const {
    Prefetch(&Watched());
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
    const bool glided = progress == Progress::StepBegun && Distance(from, to) <= teleportDistance;
    progress = glided ? Progress::StepEnded : Progress::None;
}

Mat4 SmoothMotion::Rewind(float share) const {
    // A half turn within one step is a flip of facing, not a spin.
    constexpr float QuarterTurnDot = 0.7f;
    const bool spun = std::abs(glm::dot(fromRotation, toRotation)) > QuarterTurnDot;
    const Quat turn = spun ? Slerp(toRotation, fromRotation, share) * glm::inverse(toRotation) : NoRotation;
    const Vec3 pivot = GetTransform().Position();
    Mat4 rewind = glm::mat4_cast(turn);
    rewind[3] = Vec4(pivot - turn * pivot + (from - to) * share, 1);
    return rewind;
}

} // namespace kelp
