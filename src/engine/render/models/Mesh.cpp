/*
 * Keeps normals and winding in step while faces, single triangles and whole meshes are added.
 * AddFace works out one flat normal for its corners and hands them to AddTriangle, which picks the
 * winding from the vertices' normals, so callers need not order corners by hand. Append carries
 * both through a matrix, and Facet rebuilds the lists so that no two triangles share a vertex.
 */
#include "engine/render/models/Mesh.h"

namespace kelp {
namespace {

constexpr float LeastArea = 1e-9f;

// The length is twice the triangle's area, so LeastArea bounds the doubled area.
Vec3 AreaVector(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a);
}

} // namespace

void Mesh::AddFace(std::span<const Vec3> corners, Vec3 outward) {
    Vec3 normal{0};
    // Summing the whole fan keeps a face whose first corners coincide. Fewer than three corners
    // leave the sum at zero, and nothing is added.
    for (size_t i = 2; i < corners.size(); ++i) normal += AreaVector(corners[0], corners[i - 1], corners[i]);
    if (glm::length(normal) < LeastArea) return;
    normal = glm::normalize(glm::dot(normal, outward) < 0 ? -normal : normal);

    const auto first = uint32_t(vertices.size());
    for (Vec3 corner : corners) vertices.push_back({corner, normal});
    for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 area = AreaVector(vertices[a].position, vertices[b].position, vertices[c].position);
    if (glm::length(area) < LeastArea) return;
    if (glm::dot(area, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::Append(const Mesh& other, const Mat4& placement, Color tint) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scale, so
    // the placement must have an inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    // Mirroring turns triangles inside out, so the second and third corners swap below.
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
    const auto first = uint32_t(vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = Vec3(placement * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        vertex.color *= Vec4(tint.r, tint.g, tint.b, tint.a);
        vertices.push_back(vertex);
    }
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        const uint32_t* corner = &other.indices[i];
        indices.insert(indices.end(),
                       {first + corner[0], first + corner[mirrored ? 2 : 1], first + corner[mirrored ? 1 : 2]});
    }
}

void Mesh::Facet() {
    std::vector<MeshVertex> faceted;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex corners[] = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        const Vec3 area = AreaVector(corners[0].position, corners[1].position, corners[2].position);
        if (glm::length(area) < LeastArea) continue;
        for (MeshVertex corner : corners) {
            corner.normal = glm::normalize(area);
            faceted.push_back(corner);
        }
    }
    vertices = std::move(faceted);
    indices.resize(vertices.size());
    for (uint32_t i = 0; i < indices.size(); ++i) indices[i] = i;
}

Vec3 Mesh::Min() const {
    // Starting from 0 instead would give 0 for a mesh that lies wholly above it.
    Vec3 least = vertices.empty() ? Vec3(0) : vertices[0].position;
    for (const MeshVertex& vertex : vertices) least = glm::min(least, vertex.position);
    return least;
}

Vec3 Mesh::Max() const {
    Vec3 most = vertices.empty() ? Vec3(0) : vertices[0].position;
    for (const MeshVertex& vertex : vertices) most = glm::max(most, vertex.position);
    return most;
}

} // namespace kelp
