#include "engine/render/gl/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Light.h"

namespace kelp {
namespace {

constexpr float CasterReach = 40; // how far towards the sun things outside the view still cast into it
constexpr float Margin = 2;
constexpr float SizesPerDoubling = 8;

/// Where the rays through the view's corners are between the ground and the height that receives shadows.
std::vector<Vec3> SeenCorners(const Viewpoint& view, const Lighting& lighting) {
    const Mat4 clipToWorld = glm::inverse(view.worldToClip);
    auto inWorld = [&](Vec2 corner, float z) {
        const Vec4 point = clipToWorld * Vec4(corner, z, 1);
        return Vec3(point) / point.w;
    };
    std::vector<Vec3> corners;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 start = inWorld(corner, -1), ray = glm::normalize(inWorld(corner, 0.9f) - start);
        const float toGround = ray.y < 0 ? start.y / -ray.y : INFINITY;
        const float toTop = ray.y < 0 ? (start.y - lighting.shadowHeight) / -ray.y : 0;
        for (float way : {toGround, toTop})
            corners.push_back(start + ray * std::clamp(way, 0.0f, lighting.shadowDistance));
    }
    return corners;
}

void AttachDepths(GLuint framebuffer, GLuint depths) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
}

/// Leaves the map's rim out of drawing.
void ScissorInside(int size) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size - 2, size - 2);
}

} // namespace

ShadowMap::ShadowMap(int texelsAcross)
    : size(texelsAcross),
      depths(gl::MakeTexture(Vec2Int(size), GL_DEPTH_COMPONENT16, GL_CLAMP_TO_EDGE)),
      stillDepths(gl::MakeTexture(Vec2Int(size), GL_DEPTH_COMPONENT16, GL_CLAMP_TO_EDGE)) {
    AttachDepths(stillFramebuffer, stillDepths);
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    AttachDepths(framebuffer, depths);
}

void ShadowMap::Fit(const Viewpoint& view, const Lighting& lighting) {
    // With the camera's heading as its up, the map's rectangle lies along the view and wastes little.
    Vec3 up = view.forward + view.up;
    up.y = 0;
    if (glm::length(glm::cross(up, lighting.direction)) < 0.01f) up = view.right;
    const Mat4 worldToSun = glm::lookAtLH(Vec3(0), lighting.direction, up);

    Vec3 min(INFINITY), max(-INFINITY);
    for (Vec3 corner : SeenCorners(view, lighting)) {
        const Vec3 point(worldToSun * Vec4(corner, 1));
        min = glm::min(min, point - Margin);
        max = glm::max(max, point + Margin);
    }
    const Vec2 extent = glm::exp2(glm::ceil(glm::log2(Vec2(max - min)) * SizesPerDoubling) / SizesPerDoubling);
    const Vec2 texel = extent / float(size);
    const Vec2 from = glm::floor(Vec2(min) / texel) * texel, to = from + extent;
    const Mat4 aim = sunView.worldToClip;
    sunView.SetWorldToClip(glm::orthoLH_NO(from.x, to.x, from.y, to.y, min.z - CasterReach, max.z + CasterReach) *
                           worldToSun);
    aimHeld = sunView.worldToClip == aim;
    texelWidth = std::max(texel.x, texel.y);
}

void ShadowMap::BeginStill() {
    glBindFramebuffer(GL_FRAMEBUFFER, stillFramebuffer);
    glViewport(0, 0, size, size);
    if (!StillFits()) {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        stillAim = sunView.worldToClip;
    }
    // The rim stays empty: whatever lies beyond the map reads it and is in the sun.
    ScissorInside(size);
}

void ShadowMap::BeginDrawing() const {
    // Copying depths is a plain copy of memory for the software driver, far cheaper than drawing them again.
    glDisable(GL_SCISSOR_TEST);
    if (StillFits()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    if (!StillFits()) glClear(GL_DEPTH_BUFFER_BIT);
    ScissorInside(size);
}

} // namespace kelp
