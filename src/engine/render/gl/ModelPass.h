#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawStats.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/gl/ShadowMap.h"

namespace kelp {

class ModelView;

/// Draws the models that a camera sees: one call for all copies of a model, and one more for their shadows.
class ModelPass {
public:
    ModelPass();

    /// Finds what is in view and draws its shadow map, which changes the bound target. False if nothing is in view.
    bool Prepare(const Viewpoint& view, DrawStats& stats);
    /// Draws what was prepared into the bound target.
    void Draw(const Viewpoint& view, DrawStats& stats);

    void List(std::vector<LoadedAsset>& assets) const;

private:
    struct Instance {
        Vec4 rows[3]; // of the local-to-world matrix
        Color tint;
    };
    /// The copies of one model in this frame. A mirrored copy has its triangles inside out, so those are kept apart.
    struct Copies {
        std::vector<Instance> plain, mirrored;

        bool Empty() const { return plain.empty() && mirrored.empty(); }
        void Clear() { plain.clear(), mirrored.clear(); }
    };
    struct Loaded {
        explicit Loaded(const Model::Source& model);

        const Model::Source& source;
        size_t indexCount;
        gl::VertexArray layout;
        gl::Buffer vertices, indices, instances;
        Copies solid, faded, casters;
        float top = 0; // the height of the first copy
    };

    void FitLight(const Viewpoint& view);
    /// Notes a model that is in view or casts a shadow into it. True if it is in view.
    bool Consider(const ModelView& model, const Viewpoint& view);
    void DrawShadows(DrawStats& stats);
    void UseLitProgram(const Viewpoint& view);
    static void DrawCopies(const Loaded& loaded, const Copies& copies, size_t firstIndex, size_t endIndex, DrawStats& stats);

    gl::Program lit, caster;
    std::optional<ShadowMap> shadowMap;
    Lighting lighting;
    std::unordered_map<const Model::Source*, Loaded> models;
    std::vector<Loaded*> used; // in this frame
    bool shadowed = false;
};

} // namespace kelp
