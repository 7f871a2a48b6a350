#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/RunState.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/SmoothMotion.h"
#include "engine/render/gl/EdgeSmoothing.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/ModelPass.h"
#include "engine/scene/Engine.h"

namespace kelp {
namespace {

constexpr GLuint WindowFramebuffer = 0;

std::vector<const Camera*> CamerasByDepth() {
    std::vector<const Camera*> cameras;
    PerRun<Roster<Camera>>().ForEach([&](const Camera& camera) { cameras.push_back(&camera); });
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Viewpoint OverlayView(Vec2 pixels) {
    constexpr float Depth = 10000; // room for turned controls, in pixels
    Viewpoint view;
    view.pixels = pixels;
    view.SetWorldToClip(glm::orthoLH_NO(0.0f, pixels.x, 0.0f, pixels.y, -Depth, Depth));
    return view;
}

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

struct Renderer::Graphics {
    void BeginFrame(Vec2Int pixels) {
        if (!frame || frame->Size() != pixels) {
            frame.emplace(pixels);
            sharpFrame.reset();
        }
        // Debug windows or an earlier run may have left anything here.
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LEQUAL);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        flat.Textures().BeginFrame();
        frame->Bind();
    }

    void Draw(const Camera& camera, DrawStats& stats) {
        const Viewpoint view = camera.DrawnView();
        const bool hasModels = models.Prepare(view, stats);
        // Only models have hard edges. Smoothing them replaces the whole picture, so the camera must be one that
        // clears.
        const bool smooth = hasModels && camera.clear;
        if (smooth && !sharpFrame) sharpFrame.emplace(frame->Size(), true);
        (smooth ? sharpFrame : frame)->Bind();
        if (camera.clear) ClearColor(camera.clearColor);
        if (hasModels) {
            glClear(GL_DEPTH_BUFFER_BIT);
            models.Draw(view, stats);
        }
        flat.Draw(view, hasModels, stats);
        if (smooth) edges.Draw(*sharpFrame, *frame);
    }

    FlatPass flat;
    ModelPass models;
    EdgeSmoothing edges;
    std::optional<gl::Target> frame, sharpFrame; // the latter before its edges are smoothed
};

Renderer& Renderer::Get() {
    return PerRun<Renderer>();
}

Renderer::Renderer() {
    Engine::Current().On(Phase::Draw).Subscribe(Owner(), [this] {
        if (drawing) DrawNow();
    });
}

Renderer::~Renderer() = default;

void Renderer::DrawNow() {
    const Vec2Int pixels = glm::max(Device::Current().screenSize, 1);
    if (!graphics) graphics = std::make_unique<Graphics>();
    stats = {};
    SmoothMotion::PrepareDrawing();
    graphics->BeginFrame(pixels);

    const std::vector<const Camera*> cameras = CamerasByDepth();
    if (cameras.empty() || !cameras.front()->clear) ClearColor({0, 0, 0, 1});
    for (const Camera* camera : cameras) graphics->Draw(*camera, stats);
    graphics->flat.Draw(OverlayView(pixels), false, stats);
    if (drawDebugWindows) drawDebugWindows();

    graphics->frame->CopyTo(WindowFramebuffer);
}

void Renderer::Finish() const {
    if (graphics) glFinish();
}

Picture Renderer::Screenshot() const {
    if (!graphics || !graphics->frame) throw std::logic_error("no frame has been drawn");
    const Vec2Int size = graphics->frame->Size();
    Picture picture(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, graphics->frame->Id());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < size.y / 2; ++y) { // GL gives the bottom row first
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    }
    return picture;
}

std::vector<LoadedAsset> Renderer::LoadedAssets() const {
    std::vector<LoadedAsset> assets;
    if (!graphics) return assets;
    graphics->flat.Textures().List(assets);
    graphics->models.List(assets);
    std::ranges::stable_sort(assets, std::greater{}, &LoadedAsset::bytes);
    return assets;
}

} // namespace kelp
