#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/gl/Gl.h"

namespace kelp {

struct Lighting;

/// How far the sun's rays get, for the part of the world that a camera sees.
class ShadowMap {
public:
    explicit ShadowMap(int texelsAcross);

    /// Aims the map at what `view` sees near the ground. It moves in whole texels, so that edges do not shimmer.
    void Fit(const Viewpoint& view, const Lighting& lighting);
    /// Binds and clears the map for drawing casters. Scissoring is left on.
    void BeginDrawing() const;

    int Size() const { return size; }
    GLuint Depths() const { return depths; }
    const Viewpoint& SunView() const { return sunView; }
    /// In world units.
    float TexelWidth() const { return texelWidth; }

private:
    int size;
    gl::Texture depths;
    gl::Framebuffer framebuffer;
    Viewpoint sunView;
    float texelWidth = 0;
};

} // namespace kelp
