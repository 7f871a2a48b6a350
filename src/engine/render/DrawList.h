#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace kelp {

class TextureStore;
struct TextureRegion;

struct DrawVertex {
    Vec3 position{0};
    Vec2 uv{0}; // within the sprite or glyph: 0, 0 is bottom left and 1, 1 top right
    Color color{1, 1, 1, 1};
};

/// The corners of an upright rectangle.
struct DrawBox {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
};

/// Gathers flat triangles into as few draw calls as it can. Sprites, text, plain colour, clipping and additive
/// blending all share one batch; only a very large or a repeating picture starts another.
///
/// A position goes through the local matrix, is clipped, and then goes through the space matrix into the world.
class DrawList {
public:
    DrawList(TextureStore& textureStore, const Viewpoint& viewpoint);

    const Viewpoint& View() const { return view; }

    void SetLocal(const Mat4& localToSpace) { state.local = localToSpace; }
    void SetClip(std::optional<DrawBox> boxInSpace) { state.clip = boxInSpace; }
    void SetSpace(const Mat4& spaceToWorld);
    void SetAdditive(bool additive) { state.additive = additive; }
    /// Mixes sprites with white, from 0 to 1.
    void SetFlash(float amount) { state.flash = amount; }
    /// Takes the colour out of sprites, from 0 to 1. It replaces a flash.
    void SetGrey(float amount) { state.flash = -amount; }

    void AddSprite(const Sprite& sprite, const DrawBox& box, Color color);
    /// Keeps the sprite's slices unstretched: one of its units is `unit` long. Slices that do not fit shrink.
    void AddSliced(const Sprite& sprite, const DrawBox& box, Color color, float unit = 1);
    /// Repeats the sprite from the bottom left. `offset` is in tiles.
    void AddTiled(const Sprite& sprite, const DrawBox& box, Color color, Vec2 tileSize, Vec2 offset = Vec2(0));
    /// Any shape, such as a partly filled image. With `repeat` the uvs may leave 0..1.
    void AddTriangles(const Sprite& sprite, std::span<const DrawVertex> corners, std::span<const uint32_t> triangles,
                      bool repeat = false);

    /// One character with its pen on the baseline. `grow` thickens it by that many ems (Font::MaxGrow at most): for
    /// an outline draw the whole text grown in the outline's colour, then again plain; bold is about 0.02.
    void AddGlyph(char32_t character, Vec2 pen, float size, Color color, float grow = 0);
    /// The same with the Glyph's quad cut up and coloured at will.
    void AddGlyph(char32_t character, std::span<const DrawVertex> corners, std::span<const uint32_t> triangles,
                  float grow = 0);

    /// Two triangles over four corners that run around a quad.
    static constexpr uint32_t QuadTriangles[] = {0, 1, 2, 0, 2, 3};

private:
    friend class FlatPass;

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        uint8_t color[4];
        Vec2 style; // a glyph's edge level and sharpness, or a sprite's flash (below 0: greyness) and 0
    };
    struct Batch {
        uint32_t texture = 0;
        bool behindModels = false;
        bool styled = false; // whether any vertex has a style
        size_t firstIndex = 0, indexCount = 0;
        bool opaque = true; // whether all that it shows hides what lies below, so that it needs no blending
    };
    struct State {
        Mat4 local{1}, space{1}, spaceToClip{1};
        std::optional<DrawBox> clip;
        bool additive = false, behindModels = false;
        float flash = 0;
    };

    /// Makes ready for the next drawable.
    void Reset(bool behindModels);
    /// Screen pixels per unit of a picture of `size` units that these triangles show.
    float Magnification(std::span<const DrawVertex> corners, std::span<const uint32_t> triangles, Vec2 size) const;
    void Emit(const TextureRegion& region, Vec2 style, std::span<const DrawVertex> corners,
              std::span<const uint32_t> triangles);
    void EmitClipped(const TextureRegion& region, Vec2 style, std::span<const uint32_t> triangles);
    void PushVertex(const TextureRegion& region, Vec2 style, const DrawVertex& corner);

    TextureStore& textures;
    const Viewpoint& view;
    State state;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<DrawVertex> placed; // the corners of the current call, in space
};

} // namespace kelp
