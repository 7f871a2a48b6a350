#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/RunState.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelView.h"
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

/// Whether the frame can be drawn straight into the window, which spares copying it there: with no model anywhere
/// nothing needs depths or smoothing, and the window must be as large as the screen of the run.
bool FitsWindow(Vec2Int pixels) {
    if (!PerRun<Roster<ModelView>>().IsEmpty()) return false;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    Vec2Int size(0);
    if (window) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size == pixels;
}

} // namespace

struct Renderer::Graphics {
    void BeginFrame(Vec2Int pixels) {
        size = pixels;
        if (FitsWindow(pixels)) {
            target = WindowFramebuffer;
        } else {
            if (!frame || frame->Size() != pixels) {
                frame.emplace(pixels);
                sharpFrame.reset();
            }
            target = frame->Id();
        }
        // Debug windows or an earlier run may have left anything here.
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LEQUAL);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        flat.Textures().BeginFrame();
        BindTarget();
    }

    void BindTarget() const {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, size.x, size.y);
    }

    void Draw(const Camera& camera, DrawStats& stats) {
        const Viewpoint view = camera.DrawnView();
        const bool hasModels = models.Prepare(view, stats);
        // Only models have hard edges. Smoothing them replaces the whole picture, so the camera must be one that
        // clears.
        const bool smooth = hasModels && camera.clear;
        if (smooth && !sharpFrame) sharpFrame.emplace(size, true);
        smooth ? sharpFrame->Bind() : BindTarget();
        if (camera.clear) ClearColor(camera.clearColor);
        if (hasModels) {
            glClear(GL_DEPTH_BUFFER_BIT);
            models.Draw(view, stats);
        }
        flat.Draw(view, hasModels, stats);
        // A model in view means a frame of our own: the window is drawn into only without models.
        if (smooth) edges.Draw(*sharpFrame, *frame);
    }

    FlatPass flat;
    ModelPass models;
    EdgeSmoothing edges;
    std::optional<gl::Target> frame, sharpFrame; // the latter before its edges are smoothed
    GLuint target = WindowFramebuffer;           // what the frame is drawn into: the window, or `frame`
    Vec2Int size{0};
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

    if (graphics->target != WindowFramebuffer) {
        graphics->frame->CopyTo(WindowFramebuffer);
        ++stats.copies;
    }
}

void Renderer::Finish() const {
    if (graphics) glFinish();
}

Picture Renderer::Screenshot() const {
    if (!graphics) throw std::logic_error("no frame has been drawn");
    const Vec2Int size = graphics->size;
    Picture picture(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, graphics->target);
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
