/*
 * Parts the copies of a mesh into plain and mirrored ones and draws each group with one instanced
 * call. The vertex array remembers the attributes and the index buffer, so Draw only refills the
 * buffer of copies and picks the winding.
 */
#include "engine/render/gl/MeshBuffer.h"

namespace kelp {

// A negative determinant means mirrored. After the transpose, cutting to mat3x4 drops just the
// matrix's last row, 0 0 0 1, which MergeInto gets back from Mat4(rows).
void MeshCopies::Add(const Mat4& world, Color tint) {
    (glm::determinant(glm::mat3(world)) < 0 ? mirrored : plain).push_back({glm::mat3x4(glm::transpose(world)), tint});
}

void MeshCopies::Clear() {
    plain.clear();
    mirrored.clear();
}

void MeshCopies::MergeInto(Mesh& merged, const Mesh& mesh) {
    for (const std::vector<Copy>* copies : {&plain, &mirrored}) {
        for (const auto& [rows, tint] : *copies) merged.Append(mesh, glm::transpose(Mat4(rows)), tint);
    }
    Clear();
}

MeshBuffer::MeshBuffer() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    gl::SetAttribute(2, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, color));
    gl::SetAttribute(3, 1, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, glow));
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // Locations 4 to 6 take the three rows and 7 the tint, so the fields of Copy must keep this
    // order.
    for (GLuint i = 0; i < 4; ++i)
        gl::SetAttribute(4 + i, 4, GL_FLOAT, sizeof(MeshCopies::Copy), i * sizeof(Vec4), true);
}

void MeshBuffer::Upload(const Mesh& mesh, GLenum usage) {
    // The binding of the index buffer belongs to the bound vertex array, so the layout comes
    // first; Draw finds the indices through it.
    glBindVertexArray(layout);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, usage);
    gl::Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices, usage);
}

void MeshBuffer::Draw(const MeshCopies& copies, size_t firstIndex, size_t endIndex, DrawStats& stats) const {
    const size_t count = endIndex - firstIndex;
    for (const auto* some : {&copies.plain, &copies.mirrored}) {
        if (some->empty() || count == 0) continue;
        glBindVertexArray(layout);
        gl::Upload(GL_ARRAY_BUFFER, instances, *some, GL_STREAM_DRAW);
        glFrontFace(some == &copies.plain ? GL_CW : GL_CCW);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, gl::IndexOffset(firstIndex),
                                GLsizei(some->size()));
        stats.CountCall(count * some->size());
    }
}

} // namespace kelp
