/*
 * Gathers the visible models into lists of copies for each mesh, draws their shadows into a depth
 * map, then draws them lit. Prepare empties the lists of the last frame, lets Consider fill them
 * model by model, has SortCasters part resting casters from the rest, and ends with DrawShadows.
 * Draw reads the same lists and the fitted light, so it must follow a Prepare that returned true.
 * Uploaded meshes stay in `models` between frames, and the lists point into it, which works
 * because an unordered_map does not move its elements.
 */
#include "engine/render/gl/ModelPass.h"

#include <algorithm>
#include <ranges>

#include "engine/base/RunState.h"
#include "engine/render/ModelView.h"
#include "engine/render/SmoothMotion.h"
#include "engine/scene/SceneObject.h"

namespace kelp {
namespace {

constexpr float TallScreen = 1200;         // pixels; from here on shadows get the finer map
constexpr size_t MostMergedVertices = 800; // over all copies of a model
constexpr int CoarseShadowMap = 1024, FineShadowMap = 2048;
constexpr int SettleFrames = 3; // drawn frames that a caster stands still before its shadow is kept

// Light is worked out for each vertex, both in the sun and in shade; a pixel only chooses between the two.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float glow;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
uniform mat4 worldToClip;
#ifdef LIT
uniform mat4 worldToSun;
uniform vec3 sunDirection, sun, sky, ground;
uniform float shadowOffset;
out vec4 shaded;
out vec3 sunlight;
out vec3 inShadowMap;
#endif
void main() {
    vec3 world = vec4(position, 1.0) * rows;
    gl_Position = worldToClip * vec4(world, 1.0);
#ifdef LIT
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vec3 facing = normalize(vec4(normal / max(squaredScale, 1e-8), 0.0) * rows);
    vec4 paint = color * tint;
    paint.rgb *= paint.a;
    shaded = vec4(paint.rgb * mix(mix(ground, sky, facing.y * 0.5 + 0.5), vec3(1.05), glow), paint.a);
    sunlight = paint.rgb * sun * max(dot(facing, -sunDirection), 0.0) * (1.0 - 0.8 * glow);
    inShadowMap = (worldToSun * vec4(world + facing * shadowOffset, 1.0)).xyz * 0.5 + 0.5;
#endif
})";

// The strength blends between full sun and what the two looks found: an inSun of 1 out of 2 at a
// strength of 0.6 leaves 0.7 of the sunlight.
constexpr std::string_view LitShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform float blur, shadowStrength;
in vec4 shaded;
in vec3 sunlight;
in vec3 inShadowMap;
out vec4 result;
void main() {
    // Two filtered looks on either side, each weighing 2x2 texels, soften an edge over about three texels.
    vec3 one = vec3(blur, 0.4 * blur, 0.0);
    float inSun = texture(shadowMap, inShadowMap + one) + texture(shadowMap, inShadowMap - one);
    result = vec4(shaded.rgb + sunlight * mix(1.0, inSun / 2.0, shadowStrength), shaded.a);
})";

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// A box fits wide, low scenery much closer than a sphere does. It reaches `half` along each of its `axes`.
bool SeesBox(const Viewpoint& view, Vec3 centre, Vec3 half, const glm::mat3& axes) {
    // Drops the box only if it lies wholly behind one of the planes. The right side is the box's
    // reach along the plane's normal: for a plane through the origin facing +x, a centre at x = -3
    // and a reach of 4 pass, since -3 >= -4.
    return std::ranges::all_of(view.planes, [&](Vec4 plane) {
        const Vec3 normal(plane);
        return glm::dot(normal, centre) + plane.w >= -glm::dot(glm::abs(normal * axes), half);
    });
}

} // namespace

ModelPass::Loaded::Loaded(const Model::Source& model) : source(model) {
    buffer.Upload(*model.mesh, GL_STATIC_DRAW);
}

// Without LIT the shared vertex shader only places the vertices, and the empty fragment shader
// leaves nothing but depth to be written.
ModelPass::ModelPass() : lit(VertexShader, LitShader, "#define LIT\n"), caster(VertexShader, "void main() {}") {}

bool ModelPass::Prepare(const Viewpoint& view, DrawStats& stats) {
    for (Loaded* loaded : used) {
        for (MeshCopies* copies : {&loaded->solid, &loaded->faded, &loaded->casters, &loaded->settling})
            copies->Clear();
        loaded->listed = false;
    }
    used.clear();
    casting.clear();

    bool fitted = false;
    PerRun<Roster<ModelView>>().ForEach([&](const ModelView& model) {
        if (!model.model || model.color.a <= 0 || !view.Shows(model.Object())) return;
        // The light is fitted at most once a frame. A second Fit would find the aim unchanged and
        // report it as held even while the camera moves.
        if (!std::exchange(fitted, true)) FitLight(view);
        stats.models += Consider(model, view);
    });
    if (fitted) SortCasters();
    if (used.empty()) return false;

    // Seen from above, high things hide low ones: drawing the ground last spares shading what is covered.
    std::ranges::stable_sort(used, std::greater{}, &Loaded::top);
    DrawShadows(stats);
    return true;
}

void ModelPass::FitLight(const Viewpoint& view) {
    lighting = Light::Current();
    const int size = view.pixels.y < TallScreen ? CoarseShadowMap : FineShadowMap;
    if (!shadowMap || shadowMap->Size() != size) shadowMap.emplace(size);
    shadowMap->Fit(view, lighting);
}

bool ModelPass::Consider(const ModelView& model, const Viewpoint& view) {
    const Model::Source& source = model.model.Facts();
    const Mat4 matrix = SmoothMotion::DrawnWorld(model.GetTransform());
    const Vec3 centre(matrix * Vec4((source.min + source.max) / 2.0f, 1));
    const Vec3 half = (source.max - source.min) / 2.0f;
    const glm::mat3 axes(matrix);
    const bool seen = SeesBox(view, centre, half, axes);
    const bool casts = lighting.shadows && model.castShadow && model.color.a > 0.5f && source.opaqueIndices > 0 &&
                       SeesBox(shadowMap->SunView(), centre, half, axes);
    if (!(seen || casts) || glm::determinant(axes) == 0) return false;

    // The mesh is uploaded only when its source is first met; later frames find the entry.
    Loaded& loaded = models.try_emplace(&source, source).first->second;
    if (!std::exchange(loaded.listed, true)) {
        used.push_back(&loaded);
        loaded.top = (matrix * Vec4(source.max, 1)).y;
    }
    if (seen) (model.color.a < 1 ? loaded.faded : loaded.solid).Add(matrix, model.color);
    if (casts) {
        // A new entry has no source, so it takes the second branch and starts at 0 still frames. A
        // model that then stays put reaches 3 in its fourth frame, when SortCasters may move it to
        // the still map.
        Caster& caster = known[&model];
        if (caster.source == &source && caster.world == matrix) {
            ++caster.stillFrames;
        } else {
            // This must come before the assignment below, which resets inStill and would lose the
            // fact that the still map holds an outdated shadow.
            stillMoved |= caster.inStill;
            caster = {.source = &source, .world = matrix};
        }
        caster.seen = true;
        casting.push_back({&caster, &loaded, matrix, model.color});
    }
    return seen;
}

void ModelPass::SortCasters() {
    // The map of still casters holds those marked so; it stays right while each of them stands where it was.
    bool intact = shadowMap->StillFits() && !std::exchange(stillMoved, false);
    for (auto entry = known.begin(); entry != known.end();) {
        Caster& caster = entry->second;
        // Casters that were not seen in this frame are forgotten. Those that `casting` points to
        // were seen, so their entries outlast the erasing.
        if (std::exchange(caster.seen, false)) {
            ++entry;
        } else {
            intact &= !caster.inStill;
            entry = known.erase(entry);
        }
    }
    // A single shadow cannot be taken out of the map, so one lost caster empties it. The others
    // keep their stillFrames and may rejoin at once: if one of ten moves while the aim is held,
    // the other nine are drawn into the cleared map in this same frame.
    if (!intact) {
        shadowMap->ForgetStill();
        for (auto& entry : known) entry.second.inStill = false;
    }
    for (const Casting& one : casting) {
        if (one.caster->inStill) continue;
        one.caster->inStill = shadowMap->AimHeld() && one.caster->stillFrames >= SettleFrames;
        (one.caster->inStill ? one.loaded->settling : one.loaded->casters).Add(one.world, one.tint);
    }
}

void ModelPass::DrawShadows(DrawStats& stats) {
    // With no casters the map is not drawn, and UseLitProgram sets the strength to 0 so that its
    // old contents do not show.
    shadowed = !casting.empty();
    if (!shadowed) return;
    caster.Use();
    caster.Set("worldToClip", shadowMap->SunView().worldToClip);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths a little away from the sun, so that lit surfaces do not shadow
    // themselves.
    glPolygonOffset(1.5f, 4);
    // Newly resting casters go into the still map first, because BeginDrawing copies it into the
    // map of this frame.
    if (std::ranges::any_of(used, [](const Loaded* loaded) { return loaded->settling.Count() > 0; })) {
        shadowMap->BeginStill();
        DrawOpaque(&Loaded::settling, stats);
    }
    shadowMap->BeginDrawing();
    stats.shadowCopies += shadowMap->StillFits();
    DrawOpaque(&Loaded::casters, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void ModelPass::UseLitProgram(const Viewpoint& view) {
    constexpr float BlurTexels = 1.1f, OffsetTexels = 1.5f;
    lit.Use();
    lit.Set("worldToClip", view.worldToClip);
    lit.Set("worldToSun", shadowMap->SunView().worldToClip);
    lit.Set("sunDirection", lighting.direction);
    lit.Set("sun", Rgb(lighting.sun));
    lit.Set("sky", Rgb(lighting.sky));
    lit.Set("ground", Rgb(lighting.ground));
    lit.Set("shadowOffset", OffsetTexels * shadowMap->TexelWidth());
    lit.Set("blur", BlurTexels / float(shadowMap->Size()));
    lit.Set("shadowStrength", shadowed ? lighting.shadowStrength : 0.0f);
    glBindTexture(GL_TEXTURE_2D, shadowMap->Depths());
}

void ModelPass::Draw(const Viewpoint& view, DrawStats& stats) {
    UseLitProgram(view);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    DrawOpaque(&Loaded::solid, stats);

    glEnable(GL_BLEND);
    // Translucent triangles test depth but do not write it, so they cannot cut each other out. The
    // reversed order draws low models first and higher ones over them. Solid copies add only their
    // triangles from opaqueIndices on, while faded ones are drawn whole.
    glDepthMask(GL_FALSE);
    for (const Loaded* loaded : used | std::views::reverse) {
        const size_t end = loaded->source.mesh->indices.size();
        loaded->buffer.Draw(loaded->solid, loaded->source.opaqueIndices, end, stats);
        loaded->buffer.Draw(loaded->faded, 0, end, stats);
    }
    // Clearing depth obeys this mask too: left off, it would keep the next shadow map from being
    // cleared.
    glDepthMask(GL_TRUE);
}

void ModelPass::DrawOpaque(MeshCopies Loaded::*kind, DrawStats& stats) {
    merged.vertices.clear();
    merged.indices.clear();
    for (Loaded* loaded : used) {
        const Model::Source& source = loaded->source;
        MeshCopies& copies = loaded->*kind;
        const bool allOpaque = source.opaqueIndices == source.mesh->indices.size();
        // A mesh of 24 vertices is merged at up to 33 copies, or 792 vertices; 34 make 816 and get
        // a call of their own. MergeInto empties the copies, so a kind can be drawn only once
        // after each Prepare.
        if (allOpaque && copies.Count() * source.mesh->vertices.size() <= MostMergedVertices) {
            copies.MergeInto(merged, *source.mesh);
        } else {
            loaded->buffer.Draw(copies, 0, source.opaqueIndices, stats);
        }
    }
    MeshCopies once;
    // Places and tints are already worked into the merged vertices, so they are drawn as one white
    // copy with the identity matrix.
    once.Add(Mat4(1), Color::White());
    mergedBuffer.Upload(merged, GL_STREAM_DRAW);
    mergedBuffer.Draw(once, 0, merged.indices.size(), stats);
}

void ModelPass::List(std::vector<LoadedAsset>& assets) const {
    for (const auto& [source, loaded] : models) {
        const size_t bytes =
            std::span(source->mesh->vertices).size_bytes() + std::span(source->mesh->indices).size_bytes();
        assets.push_back({LoadedAsset::Kind::Mesh, source->path, bytes});
    }
    if (!shadowMap) return;
    const auto side = size_t(shadowMap->Size());
    assets.push_back({LoadedAsset::Kind::Texture, "shadow map", side * side * sizeof(GLushort)});
}

} // namespace kelp
