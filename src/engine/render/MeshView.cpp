/*
 * Keeps generated triangles and passes them on with the object's matrix. SetMesh checks the
 * indices, so Bounds may read the first vertex as soon as there is an index.
 */
#include "engine/render/MeshView.h"

namespace kelp {

KELP_COMPONENT(MeshView);

void MeshView::SetMesh(std::vector<DrawVertex> newVertices, std::vector<uint32_t> newIndices) {
    // Checked before anything is stored, so a throw leaves the old mesh in place.
    if (!newIndices.empty() && std::ranges::max(newIndices) >= newVertices.size()) {
        throw std::out_of_range("a triangle names a vertex that is not there");
    }
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
}

std::optional<FlatView::Sphere> MeshView::Bounds(const Mat4& world) const {
    if (indices.empty()) return std::nullopt;
    Vec3 min = vertices[0].position, max = min;
    for (const DrawVertex& vertex : vertices)
        min = glm::min(min, vertex.position), max = glm::max(max, vertex.position);
    return Around(min, max, world);
}

void MeshView::AddTo(DrawList& list, const Mat4& world) {
    // Tinting a copy keeps the tint from piling up with each drawing.
    std::vector<DrawVertex> tinted = vertices;
    for (DrawVertex& vertex : tinted) vertex.color = vertex.color * color;
    list.SetLocal(world);
    list.AddTriangles(sprite, tinted, indices);
}

} // namespace kelp
