#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace kelp {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec4 color{1};
    float glow = 0; // 0 is lit by the sun, 1 shows its full colour even in shadow
};

/// Coloured triangles. The corners a, b, c of a triangle run so that cross(b - a, c - a) points outward.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    /// Adds a flat convex face, turned to the side that `outward` points to.
    void AddFace(std::span<const Vec3> corners, Vec3 outward);
    /// Adds a triangle of existing vertices, turned to the side of their normals. One without area is left out.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Adds a moved copy of `other`. The matrix may mirror.
    void Append(const Mesh& other, const Mat4& placement, Color tint = Color::White());
    /// Gives every triangle its own normal, for a faceted look.
    void Facet();

    Vec3 Min() const;
    Vec3 Max() const;
};

} // namespace kelp
