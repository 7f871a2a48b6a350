/*
 * Draws the flat things of a view over what the target already holds. Draw stores the viewpoint
 * first, since the later steps read it; Gather then sorts the drawables and lets each write its
 * triangles into one shared list, and Submit uploads that list and draws it batch by batch.
 */
#include "engine/render/gl/FlatPass.h"

#include <algorithm>
#include <tuple>

#include "engine/base/RunState.h"

namespace kelp {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec2 styleIn;
uniform mat4 worldToClip;
out vec2 uv;
out vec4 color;
flat out vec2 style;
void main() {
    uv = uvIn;
    color = colorIn;
    style = styleIn;
    gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec2 style;
out vec4 result;
void main() {
    vec4 texel = texture(picture, uv);
#ifdef STYLED
    vec4 glyph = color * clamp((texel.a - style.x) * style.y + 0.5, 0.0, 1.0);
    vec4 tinted = texel * color;
    float level = style.x < 0.0 ? dot(tinted.rgb, vec3(0.3, 0.55, 0.15)) : tinted.a;
    vec4 sprite = mix(tinted, vec4(vec3(level), tinted.a), abs(style.x));
    result = style.y > 0.0 ? glyph : sprite;
#else
    result = texel * color;
#endif
})";

} // namespace

FlatPass::FlatPass() : plain(VertexShader, FragmentShader), styled(VertexShader, FragmentShader, "#define STYLED\n") {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(layout);
    // The layout remembers which buffer is bound here at each SetAttribute, so the binding has to
    // come first.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    gl::SetAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, style));
}

void FlatPass::Draw(const Viewpoint& viewpoint, bool hasModels, DrawStats& stats) {
    view = viewpoint;
    Gather(hasModels);
    stats.drawables += int(queue.size());
    if (!list.indices.empty()) Submit(stats);
}

void FlatPass::Gather(bool hasModels) {
    queue.clear();
    PerRun<Roster<Drawable>>().ForEach([&](Drawable& drawable) {
        if (const auto order = drawable.OrderIn(view)) queue.push_back({*order, &drawable});
    });
    // Depth is compared with a and b swapped, so it falls while layer and order rise: depth 9 is
    // drawn before depth 2. Being stable, the sort leaves equal drawables in the order they
    // joined, the same in every frame.
    std::ranges::stable_sort(queue, [](const Queued& a, const Queued& b) {
        return std::tie(a.order.layer, a.order.order, b.order.depth) <
               std::tie(b.order.layer, b.order.order, a.order.depth);
    });

    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    for (const auto& [order, drawable] : queue) {
        // In a view without models, a drawable's wish to be hidden by them is overruled.
        list.Reset(hasModels && order.behindModels);
        drawable->Draw(list);
    }
}

void FlatPass::Submit(DrawStats& stats) {
    // The index buffer's binding belongs to the bound vertex array, so the layout must be bound
    // before the indices are uploaded.
    glBindVertexArray(layout);
    gl::Upload(GL_ARRAY_BUFFER, vertices, list.vertices, GL_STREAM_DRAW);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, list.indices, GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    // Flat things never hide one another by depth; the sorted order alone decides what lies on
    // top.
    glDepthMask(GL_FALSE);
    for (const DrawList::Batch& batch : list.batches) {
        const gl::Program& program = batch.styled ? styled : plain;
        program.Use();
        program.Set("worldToClip", view.worldToClip);
        (batch.behindModels ? glEnable : glDisable)(GL_DEPTH_TEST);
        // Without blending, the software driver also skips what a call hides whole.
        (batch.opaque ? glDisable : glEnable)(GL_BLEND);
        stats.opaqueCalls += batch.opaque;
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT, gl::IndexOffset(batch.firstIndex));
        stats.CountCall(batch.indexCount);
    }
    // glClear obeys this mask too: left off, it would keep a later clear from emptying the depth
    // buffer.
    glDepthMask(GL_TRUE);
}

} // namespace kelp
