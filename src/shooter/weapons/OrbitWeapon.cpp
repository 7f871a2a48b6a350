/*
 * Adds bodies as children and spaces them in the weapon's local frame. Turning the weapon itself
 * then carries them all round, with no need to move each one.
 */
#include "shooter/weapons/OrbitWeapon.h"

#include "engine/render/SmoothMotion.h"
#include "shooter/guns/DirectDir.h"
#include "shooter/stage/STGMain.h"

namespace kelp {

void OrbitWeapon::OnWake() {
    Object().Add<SmoothMotion>();
}

SceneObject& OrbitWeapon::AddBody(std::string_view pattern) {
    SceneObject& body = STGMain::AddEmpty(*this, Format(pattern, bodyCountConfig.Value()));
    bodies.emplace_back(body.GetTransform());
    LayoutBodies();
    return body;
}

void OrbitWeapon::LayoutBodies() {
    // The step follows the configured count, not the bodies present, so the count must be raised
    // before bodies are added. At 3 they sit at 0, 120 and 240 degrees, and a slot stays empty
    // until its body arrives.
    const float step = 360.0f / static_cast<float>(bodyCountConfig.Value());
    const Vec2 first(rotateRadiusConfig.Value(), 0);
    for (std::size_t i = 0; i < bodies.size(); ++i)
        bodies[i]->SetLocalPosition(Vec3(Turned(first, step * static_cast<float>(i)), 0));
}

void OrbitWeapon::AutoRotating(float dt) {
    const float angle = GetTransform().LocalEuler().z + static_cast<float>(rotateSpeedConfig.Value()) * dt;
    GetTransform().SetLocalEuler({0, 0, angle});
}

} // namespace kelp
