#include "shooter/guns/AutoDir.h"

#include "engine/scene/Transform.h"

namespace kelp {
namespace {

constexpr float RealisticRestDistance = 1.5f - 0.2f; // a realistic part stops turning this near its target
constexpr float SameLine = 1e-4f;

} // namespace

KELP_COMPONENT(AutoDir);

void AutoDir::SetTraget(Transform* tar) {
    target = tar;
    if (tar) targetDir = Normalized(tar->Position() - GetTransform().Position());
}

Vec3 AutoDir::GetDir() const {
    // Not Right(), which would work out a whole matrix for each enemy of a horde in each step.
    const Transform& part = GetTransform();
    const Vec3 local = part.LocalRotation() * AxisRight;
    return part.Parent() ? part.Parent()->Rotation() * local : local;
}

void AutoDir::Turn(float delta, Vec3 facing) {
    float share = speed * delta;
    if (IsRealisticEffect())
        share *= Distance(Vec2(target->Position()), Vec2(GetTransform().Position())) - RealisticRestDistance;

    // Blending towards the exact opposite would never leave the line, so that turn starts to the left.
    const Vec3 left(-facing.y, facing.x, 0);
    const bool isOpposite = glm::dot(facing, targetDir) < 0 && std::abs(glm::dot(left, targetDir)) < SameLine;
    const Vec3 blend = Lerp(facing, isOpposite ? left : targetDir, share);
    GetTransform().SetRight(Vec3(blend.x, blend.y, 0));
}

} // namespace kelp
