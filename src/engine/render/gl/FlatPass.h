#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/TextureStore.h"

namespace kelp {

/// Sorts the drawables that a view shows and draws them into the bound target.
class FlatPass {
public:
    FlatPass();

    /// `hasModels` says whether the depth buffer holds models of this view.
    void Draw(const Viewpoint& viewpoint, bool hasModels, DrawStats& stats);

    TextureStore& Textures() { return textures; }

private:
    struct Queued {
        DrawOrder order;
        Drawable* drawable;
    };

    void Gather(bool hasModels);
    void Submit(DrawStats& stats);

    TextureStore textures;
    Viewpoint view;
    DrawList list{textures, view};
    std::vector<Queued> queue;
    gl::Program plain, styled;
    gl::VertexArray layout;
    gl::Buffer vertices, indices;
};

} // namespace kelp
