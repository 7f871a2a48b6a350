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
    /// Binds the map of the casters that stand still, for adding more, and clears it first if it was made for
    /// another aim. Scissoring is left on.
    void BeginStill();
    /// True if the map of the casters that stand still was made for the current aim.
    bool StillFits() const { return stillAim == sunView.worldToClip; }
    /// True if the aim is that of the frame before. While it moves, as the camera pans, a map of still casters would
    /// be made again in every frame, and copying it would only add to drawing them.
    bool AimHeld() const { return aimHeld; }
    /// Empties the map of the casters that stand still, when one of them has moved or gone.
    void ForgetStill() { stillAim = Mat4(0); }
    /// Starts the map from that of the casters that stand still, or empty if there is none for the current aim, and
    /// binds it for drawing the others. Scissoring is left on.
    void BeginDrawing() const;

    int Size() const { return size; }
    GLuint Depths() const { return depths; }
    const Viewpoint& SunView() const { return sunView; }
    /// In world units.
    float TexelWidth() const { return texelWidth; }

private:
    int size;
    gl::Texture depths, stillDepths;
    gl::Framebuffer framebuffer, stillFramebuffer;
    Viewpoint sunView;
    Mat4 stillAim{0}; // the sun's view when the map of still casters was cleared
    bool aimHeld = false;
    float texelWidth = 0;
};

} // namespace kelp
