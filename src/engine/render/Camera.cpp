/*
 * Converts points between world, viewport and screen, and builds the view that a frame is drawn
 * with. The conversions rest on HalfExtents and read the transform directly, while DrawnView takes
 * the smoothed matrix from SmoothMotion, so the two can differ a little. Enabled cameras sit in a
 * per-run roster, which Main searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/Device.h"
#include "engine/render/SmoothMotion.h"
#include "engine/scene/Transform.h"

namespace kelp {

KELP_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    Camera* found = nullptr;
    PerRun<Roster<Camera>>().ForEach([&](Camera& camera) {
        // The search does not stop early, so of several marked cameras the last one visited wins.
        if (camera.main) found = &camera;
    });
    return found;
}

void Camera::OnEnable() {
    PerRun<Roster<Camera>>().Join(seat, *this);
}

Vec2 Camera::ScreenSize() const {
    // At least one pixel each way, so that Aspect cannot divide by zero.
    return glm::max(Device::Current().screenSize, 1);
}

float Camera::Aspect() const {
    return ScreenSize().x / ScreenSize().y;
}

Vec2 Camera::HalfExtents(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * DegreesToRadians / 2);
    return {halfHeight * Aspect(), halfHeight};
}

bool Camera::Shows(int objectLayer) const {
    return (layers.empty() || std::ranges::count(layers, objectLayer) > 0) &&
           std::ranges::count(hiddenLayers, objectLayer) == 0;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    // Scale is left out, so that depth stays in world units on a scaled object.
    const Vec3 local = glm::inverse(GetTransform().Rotation()) * (point - GetTransform().Position());
    const Vec2 half = HalfExtents(local.z);
    // A perspective view has no extent at distance 0, so a point there goes to the middle.
    return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half / 2.0f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtents(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(ScreenSize(), 1));
}

Mat4 Camera::Projection() const {
    // A frustum is given by its sides at the near plane; an orthographic view ignores the
    // distance.
    const Vec2 half = HalfExtents(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Viewpoint Camera::DrawnView() const {
    const Mat4 world = SmoothMotion::DrawnWorld(GetTransform());
    Viewpoint view;
    view.camera = this;
    view.pixels = ScreenSize();
    view.right = Normalized(Vec3(world[0]));
    view.up = Normalized(Vec3(world[1]));
    view.forward = Normalized(Vec3(world[2]));
    view.position = Vec3(world[3]);
    // The transpose undoes the rotation, as the axes are unit vectors at right angles.
    const Mat4 unturn(glm::transpose(glm::mat3(view.right, view.up, view.forward)));
    view.SetWorldToClip(Projection() * glm::translate(unturn, -view.position));
    return view;
}

} // namespace kelp
