/*
 * Turns a graphic's colour and the state handed down to it into draw list settings, then lets the
 * subclass add its triangles through AddTo. Paint calls AddTo once or twice, the shadow first so
 * that it lies beneath.
 */
#include "engine/canvas/Graphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(Shadow);
KELP_COMPONENT(MeshGraphic);

namespace {

constexpr Color LockedTint{0.85f, 0.87f, 0.92f, 1};

} // namespace

UiMesh UiMesh::Quad(const Rect& box, Color color, const Rect& uv) {
    UiMesh quad{{}, {std::begin(DrawList::QuadTriangles), std::end(DrawList::QuadTriangles)}};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        quad.vertices.push_back({Vec3(box.Min() + box.Size() * corner, 0), uv.Min() + uv.Size() * corner, color});
    return quad;
}

void Graphic::Paint(DrawList& list, const CanvasState& state) {
    // A colour alpha of 0.5 under a group at 0.5 gives 0.25. The shadow's alpha is multiplied by
    // this too, so both fade together.
    const Color tint = color.WithAlpha(color.a * state.alpha) * (state.greyed ? LockedTint : Color::White());
    if (tint.a <= 0) return;
    const Mat4 local = state.worldToSpace * GetTransform().World();
    list.SetClip(state.clip ? std::optional(DrawBox{state.clip->Min(), state.clip->Max()}) : std::nullopt);
    list.SetGrey(state.greyed ? 1 : 0);
    if (const Shadow* shadow = Object().Find<Shadow>(); shadow && shadow->IsActive()) {
        // The shift is applied before the object's own transform, so it turns and scales with the
        // object.
        list.SetLocal(glm::translate(local, Vec3(shadow->distance, 0)));
        list.SetAdditive(false);
        AddTo(list, {shadow->color.WithAlpha(shadow->color.a * tint.a), true});
    }
    list.SetLocal(local);
    list.SetAdditive(additive);
    AddTo(list, {tint});
}

bool Graphic::Catches(Vec2 point) const {
    return blocksTaps && GetRect().LocalRect().Contains(point);
}

void MeshGraphic::SetMesh(std::vector<DrawVertex> vertices, std::vector<uint32_t> indices) {
    // Checked before anything is moved, so a throw leaves the old mesh in place.
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertices.size(); }))
        throw std::out_of_range("a triangle names a vertex that the mesh does not have");
    mesh = {std::move(vertices), std::move(indices)};
}

void MeshGraphic::AddTo(DrawList& list, const Coat& coat) {
    // Tinting a copy keeps the mesh's own colours; tinting in place would darken them further with
    // each drawing.
    std::vector<DrawVertex> tinted = mesh.vertices;
    for (DrawVertex& vertex : tinted) vertex.color = vertex.color * coat.tint;
    list.AddTriangles(sprite, tinted, mesh.indices);
}

} // namespace kelp
