/*
 * Keeps a heading as the transform's right vector, so turning the object and turning its path are
 * one act, and works out the headings of a fan.
 */
#include "shooter/guns/DirectDir.h"

#include "engine/base/Random.h"
#include "engine/scene/Transform.h"

namespace kelp {
namespace {

constexpr int ReboundScatter = 30; // degrees
constexpr int SplitScatter = 60;

} // namespace

KELP_COMPONENT(DirectDir);

Vec3 DirectDir::GetDir() const {
    return GetTransform().Right();
}

void DirectDir::SetDir(Vec3 dir) {
    GetTransform().SetRight(Vec3(dir.x, dir.y, 0));
}

void DirectDir::SetTraget(Transform* tar) {
    if (tar) SetDir(tar->Position() - GetTransform().Position());
}

void DirectDir::ReverseDir() {
    Veer(ReboundScatter);
    SetDir(-GetDir());
}

void DirectDir::ReflectDir(Vec2 nor) {
    // The normal must have unit length. With (1, 0), a heading of (0.6, 0.8) becomes (-0.6, 0.8).
    SetDir(Vec3(glm::reflect(Vec2(GetDir()), nor), 0));
}

void DirectDir::RandomDir() {
    Veer(SplitScatter);
}

void DirectDir::Veer(int maxDegrees) {
    GetTransform().Rotate(AxisForward * static_cast<float>(Random::Range(-maxDegrees, maxDegrees)));
}

Vec2 Turned(Vec2 dir, float degrees) {
    return Vec2(AngleAxis(degrees, AxisForward) * Vec3(dir, 0));
}

Vec2 FanDirection(Vec2 aim, int index, int count, int spacing) {
    // Integer division drops the half degree: three bullets 5 degrees apart fly at -7, -2 and 3.
    const int firstAngle = count == 1 ? 0 : -spacing * count / 2;
    return Turned(aim, static_cast<float>(firstAngle + index * spacing));
}

} // namespace kelp
