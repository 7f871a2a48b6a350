#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/DrawStats.h"
#include "engine/render/pictures/Picture.h"

namespace kelp {

/// Draws each frame into the window whose OpenGL ES 3 context is current: every camera by depth, then the overlay,
/// then the debug windows. It touches no graphics until it first draws, so a run that never draws needs no context.
/// The context must outlive the run, and may serve the next one.
class Renderer {
public:
    /// The renderer of this run.
    static Renderer& Get();

    Renderer();
    ~Renderer();

    /// Whether frames are drawn. Off at first; it may change from frame to frame.
    void SetDrawing(bool on) { drawing = on; }
    bool IsDrawing() const { return drawing; }

    /// Draws the scene as it stands, whether or not drawing is on.
    void DrawNow();
    /// Waits until the driver has really finished, for timing.
    void Finish() const;
    /// The frame just drawn, before it is shown. Throws if there was none.
    Picture Screenshot() const;

    const DrawStats& Stats() const { return stats; }
    std::vector<LoadedAsset> LoadedAssets() const;

    /// Runs last in a drawn frame, with the frame's target bound; what it draws is part of screenshots.
    std::function<void()> drawDebugWindows;

private:
    struct Graphics;

    std::unique_ptr<Graphics> graphics;
    DrawStats stats;
    bool drawing = false;
};

} // namespace kelp
