#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawStats.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/gl/MeshBuffer.h"
#include "engine/render/gl/ShadowMap.h"

namespace kelp {

class ModelView;

/// Draws the models that a camera sees: one call for all copies of a model, and one more for their shadows. Small
/// models with few copies all share one call. Most of a base stands still: the shadows of what has not moved for a
/// few frames are kept in a map of their own, which starts the shadow map of each frame.
class ModelPass {
public:
    ModelPass();

    /// Finds what is in view and draws its shadow map, which changes the bound target. False if nothing is in view.
    bool Prepare(const Viewpoint& view, DrawStats& stats);
    /// Draws what was prepared into the bound target.
    void Draw(const Viewpoint& view, DrawStats& stats);

    void List(std::vector<LoadedAsset>& assets) const;

private:
    struct Loaded {
        explicit Loaded(const Model::Source& model);

        const Model::Source& source;
        MeshBuffer buffer;
        MeshCopies solid, faded, casters; // in this frame
        MeshCopies settling;              // casters that have just come to rest, for the map of still casters
        float top = 0;                    // the height of the first copy
        bool listed = false;              // in `used`
    };
    /// What the shadow map knows of a model that casts a shadow.
    struct Caster {
        const Model::Source* source = nullptr;
        Mat4 world{0};
        int stillFrames = 0;  // drawn frames in a row in which it stood where it was
        bool inStill = false; // in the map of still casters
        bool seen = false;    // in this frame
    };
    struct Casting {
        Caster* caster;
        Loaded* loaded;
        Mat4 world;
        Color tint;
    };

    void FitLight(const Viewpoint& view);
    /// Notes a model that is in view or casts a shadow into it. True if it is in view.
    bool Consider(const ModelView& model, const Viewpoint& view);
    /// Parts this frame's casters into those that the map of still casters holds, those that join it, and the rest.
    void SortCasters();
    void DrawShadows(DrawStats& stats);
    void UseLitProgram(const Viewpoint& view);
    /// Draws the opaque triangles of one kind of copies of all models.
    void DrawOpaque(MeshCopies Loaded::*kind, DrawStats& stats);

    gl::Program lit, caster;
    std::optional<ShadowMap> shadowMap;
    Lighting lighting;
    std::unordered_map<const Model::Source*, Loaded> models;
    std::vector<Loaded*> used; // in this frame
    std::unordered_map<const ModelView*, Caster> known;
    std::vector<Casting> casting; // in this frame
    bool stillMoved = false;      // one of the still casters, in this frame
    Mesh merged;
    MeshBuffer mergedBuffer;
    bool shadowed = false;
};

} // namespace kelp
