/*
 * Turns sprites and glyphs into pixels on first use and remembers where they lie. SpriteRegion
 * picks a level of size and looks for a stored version; failing that, it draws the picture and
 * hands it to Pack, which fills shelves on shared pages, or to KeepApart, which gives it its own
 * texture. Clear deletes all these textures at once, so regions handed out earlier must not be
 * used after it.
 */
#include "engine/render/gl/TextureStore.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/pictures/Outline.h"
#include "engine/render/pictures/Picture.h"

namespace kelp {
namespace {

constexpr int WantedPageSize = 4096;
constexpr int LargestPackedArea = 640 * 640;
constexpr float LargestSide = 2048;
constexpr int ShelfStep = 16; // shelf heights are multiples of this
constexpr int LeastLevel = -3, MostLevel = 3;
constexpr float UnnoticedStretch = 1.08f;
constexpr size_t SingleBudget = 128 << 20; // bytes
constexpr int FramesBetweenClears = 600;

/// The power of two by which to scale a sprite of `size`.
int LevelFor(Vec2 size, float magnification) {
    // Rounds up to a power of two, but forgives a stretch of 8 percent: 1.05 stays at level 0, 1.1
    // goes to 1. The limit on the side is applied last and wins: 300 units at 5 want level 3, but
    // 2400 pixels exceed 2048, so they get level 2.
    const float wanted = std::ceil(std::log2(magnification / UnnoticedStretch));
    const float fitting = std::floor(std::log2(LargestSide / std::max(size.x, size.y)));
    return int(std::fmin(std::fmax(wanted, LeastLevel), std::fmin(fitting, MostLevel)));
}

void Write(GLuint texture, Vec2Int corner, const Picture& picture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
}

} // namespace

TextureStore::TextureStore() : pageSize(std::min(WantedPageSize, gl::Limit(GL_MAX_TEXTURE_SIZE))) {
    Clear();
}

void TextureStore::BeginFrame() {
    framesSinceClear = std::min(framesSinceClear + 1, FramesBetweenClears);
    // The counter stops at its limit, so after a long quiet spell an overflow is cleared at the
    // next frame, yet clears stay at least 600 frames apart.
    if (framesSinceClear == FramesBetweenClears && (pages.size() > 1 || singleBytes > SingleBudget)) Clear();
}

void TextureStore::Clear() {
    pages.clear();
    shelves.clear();
    singles.clear();
    sprites.clear();
    glyphs.clear();
    singleBytes = 0;
    framesSinceClear = 0;
    // White needs packing again because its page is gone. `freeTop` needs no reset, as ShelfFor
    // starts a page when there is none.
    white = Pack(Picture(1, 1, {255, 255, 255, 255}));
    white.opaque = true;
}

const TextureRegion& TextureStore::SpriteRegion(const Sprite& sprite, float magnification, bool repeat) {
    if (!sprite) return white;
    const int level = LevelFor(sprite.Size(), magnification);
    std::vector<Version>& versions = sprites[&sprite.Facts()];
    for (const Version& version : versions) {
        if (version.level == level && version.repeat == repeat) return version.region;
    }

    const Vec2Int size = glm::max(glm::round(sprite.Size() * std::exp2(float(level))), 1.0f);
    const Picture picture = Picture::FromSvg(sprite.Facts().svg, size.x, size.y);
    // Wrapping works on a whole texture, so a repeating picture cannot share a page. One of 640 by
    // 640 is still packed; 700 by 600 is not.
    const bool apart = repeat || size.x * size.y > LargestPackedArea || std::max(size.x, size.y) > pageSize / 2;
    versions.push_back({level, repeat, apart ? KeepApart(picture, sprite.Path(), repeat) : Pack(picture)});
    versions.back().region.opaque = picture.IsOpaque();
    if (!repeat) {
        if (std::optional<PictureOutline> outline = OutlineOf(picture))
            versions.back().region.outline = std::make_shared<const PictureOutline>(*outline);
    }
    return versions.back().region;
}

const TextureRegion& TextureStore::GlyphRegion(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) entry->second = Pack(Font::Default().Field(character));
    return entry->second;
}

TextureStore::Shelf& TextureStore::ShelfFor(Vec2Int size) {
    for (Shelf& shelf : shelves) {
        // A picture 40 high accepts shelves from 40 to 75 high, which limits the wasted height; a
        // new shelf for it is 48.
        const bool snug = shelf.height >= size.y && shelf.height < size.y * 3 / 2 + ShelfStep;
        if (snug && shelf.used + size.x <= pageSize) return shelf;
    }
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    // New shelves go only on the last page, but open ones on earlier pages still fill up.
    if (pages.empty() || freeTop + height > pageSize) {
        pages.push_back(gl::MakeTexture(Vec2Int(pageSize), GL_RGBA8, GL_CLAMP_TO_EDGE));
        freeTop = 0;
    }
    shelves.push_back({pages.back(), freeTop, height, 0});
    freeTop += height;
    return shelves.back();
}

TextureRegion TextureStore::Pack(const Picture& picture) {
    const Picture bordered = picture.WithBorder();
    Shelf& shelf = ShelfFor({bordered.width, bordered.height});
    const Vec2Int corner(shelf.used, shelf.top);
    shelf.used += bordered.width;
    Write(shelf.page, corner, bordered);
    // Leaves out the border. The height is negative because the origin is at the bottom of the
    // picture: 30 by 20 at corner (100, 48) gives origin (101, 69) and extent (30, -20), each
    // divided by the page size.
    return {shelf.page, Vec2(corner.x + 1, corner.y + 1 + picture.height) / float(pageSize),
            Vec2(picture.width, -picture.height) / float(pageSize)};
}

TextureRegion TextureStore::KeepApart(const Picture& picture, const std::string& name, bool repeat) {
    const size_t bytes = std::span(picture.pixels).size_bytes();
    singles.push_back(
        {gl::MakeTexture({picture.width, picture.height}, GL_RGBA8, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE),
         {LoadedAsset::Kind::Texture, name, bytes}});
    singleBytes += bytes;
    Write(singles.back().texture, {0, 0}, picture);
    return {singles.back().texture, {0, 1}, {1, -1}};
}

void TextureStore::List(std::vector<LoadedAsset>& assets) const {
    // A page counts in full, however little of it is used.
    const size_t pageBytes = size_t(pageSize) * size_t(pageSize) * sizeof(Picture::Pixel);
    for (size_t i = 0; i < pages.size(); ++i) {
        assets.push_back({LoadedAsset::Kind::Texture, "atlas " + std::to_string(i + 1), pageBytes});
    }
    for (const Single& single : singles) assets.push_back(single.description);
}

} // namespace kelp
