#pragma once

#include "engine/render/gl/Gl.h"

namespace kelp {

/// Smooths the stairs that hard edges leave in a picture drawn with one sample a pixel. Where the brightness steps
/// between two neighbours, a pixel takes in some of the one across the step: the more, the nearer it stands to the end
/// of the stair it belongs to, as a pixel that the edge only partly covers would. Flat areas are copied as they are.
/// On a software driver this costs a small part of drawing four samples a pixel.
class EdgeSmoothing {
public:
    EdgeSmoothing();

    /// Fills a target with the smoothed colours of a readable one of the same size, and leaves it bound.
    void Draw(const gl::Target& source, const gl::Target& destination) const;

private:
    gl::Program mark, smooth;
    gl::VertexArray noVertices;
};

} // namespace kelp
