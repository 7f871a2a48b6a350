#pragma once

#include <vector>

#include "engine/render/DrawStats.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/models/Mesh.h"

namespace kelp {

/// The places and tints at which one mesh is to be drawn.
struct MeshCopies {
    struct Copy {
        glm::mat3x4 rows; // of the local-to-world matrix
        Color tint;
    };

    void Add(const Mat4& world, Color tint);
    size_t Count() const { return plain.size() + mirrored.size(); }
    void Clear();
    /// Adds the triangles of every copy to `merged`, and forgets the copies.
    void MergeInto(Mesh& merged, const Mesh& mesh);

    // A mirrored copy has its triangles inside out, so those are drawn apart.
    std::vector<Copy> plain, mirrored;
};

/// A mesh that the graphics driver holds.
class MeshBuffer {
public:
    MeshBuffer();

    void Upload(const Mesh& mesh, GLenum usage);
    /// Draws a range of the indices once for each copy, with the program in use.
    void Draw(const MeshCopies& copies, size_t firstIndex, size_t endIndex, DrawStats& stats) const;

private:
    gl::VertexArray layout;
    gl::Buffer vertices, indices, instances;
};

} // namespace kelp
