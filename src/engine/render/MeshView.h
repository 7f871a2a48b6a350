#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FlatView.h"

namespace kelp {

/// Shows unlit triangles that code generates, in the object's own space. Both their sides are drawn.
class MeshView : public FlatView {
public:
    KELP_FIELDS_FROM(FlatView, sprite)

    /// Each three indices are a triangle. Throws if one names no vertex.
    void SetMesh(std::vector<DrawVertex> newVertices, std::vector<uint32_t> newIndices);
    void Clear() { SetMesh({}, {}); }
    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }

    Sprite sprite; // what the uvs point into; without one the colours are plain

private:
    std::optional<Sphere> Bounds(const Mat4& world) const override;
    void AddTo(DrawList& list, const Mat4& world) override;

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace kelp
