#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawStats.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Gl.h"

namespace kelp {

struct Picture;
struct PictureOutline;

/// Where a picture lies in a texture.
struct TextureRegion {
    GLuint texture = 0;
    Vec2 origin{0}; // of the picture's bottom left corner
    Vec2 extent{0};
    /// The part that shows, for a sprite that is drawn once over its whole rectangle; none if that is most of it.
    std::shared_ptr<const PictureOutline> outline;
    bool opaque = false; // whether every pixel is fully covered
};

/// Turns sprites and glyphs into pixels when they are first drawn, at the power of two of their size that the screen
/// needs. They share one atlas page, except large and repeating pictures. Regions last until the next BeginFrame.
class TextureStore {
public:
    TextureStore();

    /// Starts afresh once in a while if the first page has overflowed, so that what is in use shares a page again.
    void BeginFrame();

    /// `magnification` is screen pixels per unit of the sprite. The empty sprite gives plain white.
    const TextureRegion& SpriteRegion(const Sprite& sprite, float magnification, bool repeat);
    const TextureRegion& GlyphRegion(char32_t character);

    void List(std::vector<LoadedAsset>& assets) const;

private:
    /// A row of an atlas page, filled from the left.
    struct Shelf {
        GLuint page;
        int top, height, used;
    };
    struct Single {
        gl::Texture texture;
        LoadedAsset description;
    };
    /// The regions of one sprite, by level of size and by whether it repeats.
    struct Version {
        int level;
        bool repeat;
        TextureRegion region;
    };

    void Clear();
    Shelf& ShelfFor(Vec2Int size);
    TextureRegion Pack(const Picture& picture);
    TextureRegion KeepApart(const Picture& picture, const std::string& name, bool repeat);

    int pageSize;
    std::vector<gl::Texture> pages;
    std::vector<Shelf> shelves;
    int freeTop = 0; // the first unused row of the last page
    std::vector<Single> singles;
    size_t singleBytes = 0;
    int framesSinceClear = 0;

    TextureRegion white;
    std::unordered_map<const Sprite::Source*, std::vector<Version>> sprites;
    std::unordered_map<char32_t, TextureRegion> glyphs;
};

} // namespace kelp
