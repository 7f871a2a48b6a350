/*
 * Turns sprites, sliced and tiled pictures, glyphs and loose triangles into shared vertex and
 * index lists, cut into batches. Each Add method measures how large its picture appears on screen,
 * asks the texture store for a region and passes both geometry and region to Emit. Emit applies
 * the local matrix, clips, and joins the last batch or starts one; PushVertex then moves corners
 * into the world and packs their colours. The matrices, clip, blending and flash are state that
 * applies to later calls until Reset clears it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/gl/TextureStore.h"
#include "engine/render/pictures/Outline.h"

namespace kelp {
namespace {

// Least divisor in the perspective divide, for corners level with the camera or behind it.
constexpr float LeastClipW = 1e-4f;

// Corners run round from the bottom left, the order that QuadTriangles counts on.
std::array<DrawVertex, 4> Quad(const DrawBox& box, Color color, const DrawBox& uv = {{0, 0}, {1, 1}}) {
    return {{{{box.min, 0}, uv.min, color},
             {{box.max.x, box.min.y, 0}, {uv.max.x, uv.min.y}, color},
             {{box.max, 0}, uv.max, color},
             {{box.min.x, box.max.y, 0}, {uv.min.x, uv.max.y}, color}}};
}

// Twice the triangle's area. Magnification divides one such result by another, so the factor
// cancels out.
float Area(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Adding 0.5 rounds to the nearest step: a share of 0.5 gives 128.
uint8_t Byte(float share) {
    return uint8_t(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
}

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// What is left of a triangle inside a box: each of the four sides can add one corner.
struct ClippedShape {
    std::array<DrawVertex, 8> corners;
    uint32_t count = 0;

    /// Keeps the part whose coordinate on `axis` lies to the `side` (1 or -1) of `limit`.
    ClippedShape Cut(int axis, float limit, float side) const {
        ClippedShape kept;
        // One edge can add two corners, so the loop ends while there is still room for both.
        for (uint32_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
            const DrawVertex &a = corners[i], &b = corners[(i + 1) % count];
            const float depthA = (a.position[axis] - limit) * side, depthB = (b.position[axis] - limit) * side;
            if (depthA >= 0) kept.corners[kept.count++] = a;
            // The edge crosses the limit here. With depths 3 and -1 the new corner lies 3/4 of the
            // way from a to b. A corner exactly on the limit has depth 0 and was kept above, so it
            // adds no second one.
            if (depthA * depthB < 0) kept.corners[kept.count++] = Between(a, b, depthA / (depthA - depthB));
        }
        return kept;
    }
};

/// The four cuts across one axis of a sliced sprite, as places and as uvs.
struct SliceCuts {
    // From 0 to 100, with slices of 10 and 20 on a sprite 50 long and a unit of 2, the places are
    // 0, 20, 60, 100 and the uvs 0, 0.2, 0.6, 1.
    SliceCuts(float from, float to, float before, float after, float spriteLength, float unit)
        : places{from, from + before * unit, to - after * unit, to},
          uvs{0, before / spriteLength, 1 - after / spriteLength, 1} {}

    float places[4], uvs[4];
};

} // namespace

DrawList::DrawList(TextureStore& textureStore, const Viewpoint& viewpoint) : textures(textureStore), view(viewpoint) {
    Reset(false);
}

void DrawList::Reset(bool behindModels) {
    // Drops the matrices, clip, blending and flash that the last drawable set. Vertices and
    // batches stay, so that drawables can share a batch.
    state = {};
    state.spaceToClip = view.worldToClip;
    state.behindModels = behindModels;
}

void DrawList::SetSpace(const Mat4& spaceToWorld) {
    state.space = spaceToWorld;
    // Kept only for measuring sizes on screen; the vertices themselves are stored in world space.
    state.spaceToClip = view.worldToClip * spaceToWorld;
}

void DrawList::AddSprite(const Sprite& sprite, const DrawBox& box, Color color) {
    const std::array<DrawVertex, 4> quad = Quad(box, color);
    if (!sprite) return AddTriangles(sprite, quad, QuadTriangles);
    const float magnification = Magnification(quad, QuadTriangles, sprite.Size());
    const TextureRegion& region = textures.SpriteRegion(sprite, magnification, false);
    // The whole box in screen pixels: a 64 by 64 sprite magnified twice covers 16384.
    const float shownPixels = magnification * magnification * sprite.Size().x * sprite.Size().y;
    const std::optional<PictureOutline::Shape> shape =
        region.outline ? region.outline->CheapestAt(shownPixels) : std::nullopt;
    if (!shape) return Emit(region, {state.flash, 0}, quad, QuadTriangles);
    // Only what shows: in software, the clear rest of a ring or a round glow costs as much as its colours.
    std::array<DrawVertex, 32> corners;
    for (size_t i = 0; i < shape->corners.size(); ++i) {
        // Outline corners are shares of the picture, so one value serves as both the place in the
        // box and the uv.
        const Vec2 shown = shape->corners[i];
        corners[i] = {{box.min + shown * box.Size(), 0}, shown, color};
    }
    Emit(region, {state.flash, 0}, std::span(corners).first(shape->corners.size()), shape->triangles);
}

void DrawList::AddSliced(const Sprite& sprite, const DrawBox& box, Color color, float unit) {
    const SpriteSlices& slices = sprite.Slices();
    if (!slices.Any()) return AddSprite(sprite, box, color);
    const Vec2 room = box.Size();
    if (room.x <= 0 || room.y <= 0) return;

    // Both axes shrink alike, so that round corners stay round.
    const Vec2 fixed(slices.left + slices.right, slices.bottom + slices.top);
    for (int axis = 0; axis < 2; ++axis) {
        // Slices of 40 units in a room of 20 bring the unit down to 0.5. The second axis starts
        // from the unit the first has left, so the tighter axis decides.
        if (fixed[axis] * unit > room[axis]) unit = room[axis] / fixed[axis];
    }
    const SliceCuts across(box.min.x, box.max.x, slices.left, slices.right, sprite.Size().x, unit);
    const SliceCuts upward(box.min.y, box.max.y, slices.bottom, slices.top, sprite.Size().y, unit);

    std::array<DrawVertex, 4 * 4> corners;
    std::array<uint32_t, 3 * 3 * 6> triangles;
    auto next = triangles.begin();
    for (uint32_t i = 0; i < corners.size(); ++i) {
        const uint32_t x = i % 4, y = i / 4;
        corners[i] = {{across.places[x], upward.places[y], 0}, {across.uvs[x], upward.uvs[y]}, color};
        // Each corner outside the last column and row starts a cell of two triangles: corner 5
        // gives 5, 6, 10 and 5, 10, 9.
        if (x < 3 && y < 3) next = std::ranges::copy(std::array{i, i + 1, i + 5, i, i + 5, i + 4}, next).out;
    }
    // Measured in unstretched units, so that the slices decide the sharpness and not the stretched
    // middle: a box 200 wide at unit 2 counts as 100.
    const float magnification = Magnification(Quad(box, color), QuadTriangles, room / unit);
    Emit(textures.SpriteRegion(sprite, magnification, false), {state.flash, 0}, corners, triangles);
}

void DrawList::AddTiled(const Sprite& sprite, const DrawBox& box, Color color, Vec2 tileSize, Vec2 offset) {
    if (tileSize.x <= 0 || tileSize.y <= 0) return;
    // Whole tiles change nothing, so 1.25 and -0.75 both become 0.25, and a long scroll keeps its
    // uvs small and precise.
    offset = glm::fract(offset);
    AddTriangles(sprite, Quad(box, color, {offset, offset + box.Size() / tileSize}), QuadTriangles, true);
}

void DrawList::AddTriangles(const Sprite& sprite, std::span<const DrawVertex> corners,
                            std::span<const uint32_t> triangles, bool repeat) {
    if (triangles.empty()) return;
    const float magnification = sprite ? Magnification(corners, triangles, sprite.Size()) : 1;
    Emit(textures.SpriteRegion(sprite, magnification, repeat), {state.flash, 0}, corners, triangles);
}

void DrawList::AddGlyph(char32_t character, Vec2 pen, float size, Color color, float grow) {
    const Glyph& glyph = Font::Default().GlyphOf(character);
    // Glyph bounds are in ems from the pen, so the font size scales them.
    AddGlyph(character, Quad({pen + glyph.min * size, pen + glyph.max * size}, color), QuadTriangles, grow);
}

void DrawList::AddGlyph(char32_t character, std::span<const DrawVertex> corners, std::span<const uint32_t> triangles,
                        float grow) {
    const Glyph& glyph = Font::Default().GlyphOf(character);
    if (!glyph.HasInk()) return;
    constexpr float FieldRange = 2.0f * Font::FieldSpread / Font::FieldEm; // ems from level 0 to level 1
    // The glyph's size is in ems, so Magnification yields pixels per em here.
    const float pixelsPerLevel = Magnification(corners, triangles, glyph.max - glyph.min) * FieldRange;
    if (pixelsPerLevel <= 0) return;
    // The soft edge is a pixel wide and must end within the field, or small text would stand in a faint box.
    const float edge =
        std::max(0.5f - std::min(grow, Font::MaxGrow) / FieldRange, std::min(0.5f / pixelsPerLevel, 0.5f));
    // Growing by a quarter of FieldRange gives an edge of 0.25 at 8 pixels per level, but 0.5 at 1
    // pixel per level. Sharpness is at least 1, which also keeps a glyph's style apart from a
    // sprite's, whose second value is 0.
    Emit(textures.GlyphRegion(character), {edge, std::max(pixelsPerLevel, 1.0f)}, corners, triangles);
}

float DrawList::Magnification(std::span<const DrawVertex> corners, std::span<const uint32_t> triangles,
                              Vec2 size) const {
    auto onScreen = [&](const DrawVertex& corner) {
        const Vec4 clip = state.spaceToClip * (state.local * Vec4(corner.position, 1));
        // Clip coordinates run from -1 to 1, hence half the pixels. The origin is mid-screen,
        // which does not matter to areas.
        return Vec2(clip) * view.pixels / (2 * std::max(clip.w, LeastClipW));
    };
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const DrawVertex &a = corners[triangles[i]], &b = corners[triangles[i + 1]], &c = corners[triangles[i + 2]];
        const float shown = Area(a.uv, b.uv, c.uv) * size.x * size.y;
        // The first triangle with any uv area speaks for all. The root turns a ratio of areas into
        // one of lengths: 400 over 100 gives 2.
        if (shown > 0) return std::sqrt(Area(onScreen(a), onScreen(b), onScreen(c)) / shown);
    }
    return 1;
}

void DrawList::Emit(const TextureRegion& region, Vec2 style, std::span<const DrawVertex> corners,
                    std::span<const uint32_t> triangles) {
    placed.assign(corners.begin(), corners.end());
    DrawBox bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (DrawVertex& corner : placed) {
        corner.position = Vec3(state.local * Vec4(corner.position, 1));
        bounds = {glm::min(bounds.min, Vec2(corner.position)), glm::max(bounds.max, Vec2(corner.position))};
    }
    // Without a clip the bounds stand in for it, so nothing counts as cut and EmitClipped, which
    // reads the clip, is not reached.
    const DrawBox clip = state.clip.value_or(bounds);
    const DrawBox visible{glm::max(bounds.min, clip.min), glm::min(bounds.max, clip.max)};
    if (visible.max.x < visible.min.x || visible.max.y < visible.min.y) return;

    // Only the last batch can be joined, since joining an earlier one would change what covers
    // what.
    if (batches.empty() || batches.back().texture != region.texture ||
        batches.back().behindModels != state.behindModels) {
        batches.push_back({region.texture, state.behindModels, false, indices.size(), 0});
    }
    if (visible.min == bounds.min && visible.max == bounds.max) {
        // Indices go first, while the vertex count is still the base of this shape: with 4
        // vertices stored, 0, 2, 3 become 4, 6, 7.
        for (uint32_t index : triangles) indices.push_back(uint32_t(vertices.size()) + index);
        for (const DrawVertex& corner : placed) PushVertex(region, style, corner);
    } else {
        EmitClipped(region, style, triangles);
    }
    Batch& batch = batches.back();
    batch.indexCount = indices.size() - batch.firstIndex;
    // One styled call marks the whole batch, and one that lets something show through ends its
    // opacity for good.
    batch.styled |= style != Vec2(0);
    batch.opaque &= region.opaque && !state.additive &&
                    std::ranges::all_of(corners, [](const DrawVertex& corner) { return corner.color.a >= 1; });
}

void DrawList::EmitClipped(const TextureRegion& region, Vec2 style, std::span<const uint32_t> triangles) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        ClippedShape shape{{placed[triangles[i]], placed[triangles[i + 1]], placed[triangles[i + 2]]}, 3};
        for (int axis = 0; axis < 2; ++axis) {
            // The second cut works on what the first has left, so after both axes only the part
            // inside remains.
            shape = shape.Cut(axis, state.clip->min[axis], 1).Cut(axis, state.clip->max[axis], -1);
        }
        const auto first = uint32_t(vertices.size());
        for (uint32_t corner = 0; corner < shape.count; ++corner) {
            PushVertex(region, style, shape.corners[corner]);
            // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. Fewer than
            // three add no triangle.
            if (corner >= 2) indices.insert(indices.end(), {first, first + corner - 1, first + corner});
        }
    }
}

void DrawList::PushVertex(const TextureRegion& region, Vec2 style, const DrawVertex& corner) {
    // Colours are multiplied by their alpha here; one that then claims no alpha adds to what lies below.
    const Color& color = corner.color;
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // Red at half alpha is stored as 128, 0, 0, 128, or with a last value of 0 when additive.
    vertices.push_back(
        {Vec3(state.space * Vec4(corner.position, 1)),
         region.origin + corner.uv * region.extent,
         {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(state.additive ? 0 : alpha)},
         style});
}

} // namespace kelp
