#pragma once

#include "engine/device/Window.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace kelp {

/// An EngineTest that can draw, with no display. The window is the first base so that it outlives the engine.
class DrawingTest : Window, public EngineTest {
protected:
    DrawingTest() : Window(Mode::Offscreen, Vec2Int(540, 960)) {}

    /// Switches drawing on and runs one frame.
    Picture Shot() {
        Renderer::Get().SetDrawing(true);
        Frames();
        return Renderer::Get().Screenshot();
    }
};

} // namespace kelp
