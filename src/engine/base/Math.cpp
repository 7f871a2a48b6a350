/*
 * Blends colours, moves values in steps and converts between rotations, directions and Euler
 * angles. Angles go in and out in degrees. FromEuler and RotationBetween build on AngleAxis, and
 * LookRotation falls back on RotationBetween.
 */
#include "engine/base/Math.h"

namespace kelp {

Color Color::FromHsv(float hue, float saturation, float value) {
    // Hue 0 and hue 1 are the same: at full saturation and value, the offsets 5, 3 and 1 give 1, 0
    // and 0, which is red.
    const auto channel = [&](float offset) {
        const float sector = std::fmod(offset + hue * 6, 6.0f);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // For equal points and a negative maxStep, only the second test prevents a division by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * DegreesToRadians, Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first: roll, then pitch, then yaw. ToEuler's matrix elements
    // depend on this order.
    return AngleAxis(degrees.y, AxisUp) * AngleAxis(degrees.x, AxisRight) * AngleAxis(degrees.z, AxisForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, yaw and roll turn about the same axis: give it all to the yaw.
    const Vec3 radians = std::abs(sinPitch) > 0.999999f
                             ? Vec3(std::copysign(Pi / 2, sinPitch), std::atan2(-m[0][2], m[0][0]), 0)
                             : Vec3(std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // -90 becomes 270, but rounding noise such as -0.00005 becomes 0 instead of almost 360.
    const auto wrapped = [](float degrees) { return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f); };
    const Vec3 degrees = radians * RadiansToDegrees;
    return {wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // If up is parallel to forward, the cross product vanishes and gives no sideways axis.
    if (x == Vec3(0)) return RotationBetween(AxisForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    if (Normalized(from) == Vec3(0) || Normalized(to) == Vec3(0)) return NoRotation;
    Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Parallel vectors have no cross product. For opposite ones any perpendicular axis serves; for
    // equal directions the angle is 0.
    if (axis == Vec3(0)) axis = from.z == 0 ? AxisForward : glm::cross(from, AxisRight);
    return AngleAxis(AngleBetween(from, to), axis);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Both atan2 arguments scale with the lengths, so the vectors need not be normalized. The
    // result lies between 0 and 180.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * RadiansToDegrees;
}

} // namespace kelp
