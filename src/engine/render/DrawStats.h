#pragma once

#include <cstddef>
#include <string>

namespace kelp {

/// What drawing one frame took.
struct DrawStats {
    int drawCalls = 0; // those into the shadow map included
    size_t triangles = 0;
    int models = 0;       // that were in view
    int drawables = 0;    // sprites, lines, particle sources and canvases in view
    int opaqueCalls = 0;  // of flat things, drawn without blending since nothing of what lies below shows through
    int copies = 0;       // of the whole frame into the window, when it was drawn apart
    int shadowCopies = 0; // of the map of still casters' shadows, as the start of the frame's shadow map

    void CountCall(size_t indices) {
        ++drawCalls;
        triangles += indices / 3;
    }
};

/// A texture or mesh that the graphics driver holds.
struct LoadedAsset {
    enum class Kind { Texture, Mesh };

    Kind kind;
    std::string name;
    size_t bytes;
};

} // namespace kelp
