/*
 * Measures characters and turns their outlines into distance fields, with FreeType for shapes and
 * advances and stb_truetype for kerning pairs. Measures are kept per character and per pair after
 * the first request, while Field draws its picture anew on each call. GlyphOf and Field both go
 * through Faces::Load and Faces::FieldBox, so the quad in ems and the picture in pixels cover the
 * same area. A face has one glyph slot, so what Load returns lasts only until the next Load from
 * that face.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/RunState.h"
#include "engine/render/pictures/DistanceField.h"

namespace kelp {
namespace {

constexpr const char* MainFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr int SubPixels = 64;             // FreeType measures in 64ths of a pixel
constexpr float FallbackBoldness = 0.02f; // ems; brings the fallback near the weight of the main face

[[noreturn]] void ThrowMissing(const char* file) {
    throw std::runtime_error(std::string("cannot open the font ") + file);
}

} // namespace

struct Font::Faces {
    struct Library {
        Library() { FT_Init_FreeType(&handle); }
        ~Library() { FT_Done_FreeType(handle); }
        FT_Library handle = nullptr;
    };

    // Both faces are already open here, as members are initialised first. `pairs` keeps pointing
    // into `mainBytes`, which must therefore stay unchanged.
    Faces() {
        std::ifstream file(MainFile, std::ios::binary);
        mainBytes.assign(std::istreambuf_iterator<char>(file), {});
        if (mainBytes.empty() || !stbtt_InitFont(&pairs, mainBytes.data(), 0)) ThrowMissing(MainFile);
    }

    FT_Face Open(const char* file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library.handle, file, 0, &face) != 0) ThrowMissing(file);
        FT_Set_Pixel_Sizes(face, 0, FieldEm);
        return face;
    }

    FT_GlyphSlot Load(char32_t character) const {
        // A character in neither face also goes to the fallback, where index 0 loads the "missing"
        // box.
        const FT_Face face = FT_Get_Char_Index(main, character) ? main : fallback;
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        // 0.02 ems * 56 * 64 is cut to 71 units, a little over one pixel. Only the outline grows,
        // not the advance.
        if (face == fallback)
            FT_Outline_Embolden(&face->glyph->outline, FT_Pos(FallbackBoldness * FieldEm * SubPixels));
        return face->glyph;
    }

    /// The whole pixels that the field of a loaded glyph covers.
    static FT_BBox FieldBox(FT_GlyphSlot slot) {
        FT_BBox ink;
        FT_Outline_Get_CBox(&slot->outline, &ink);
        // Rounds down below zero too: -10 units give pixel -1, where an integer division would
        // give 0. With the spread of 11 that edge lands at -12.
        auto pixel = [](FT_Pos place) { return FT_Pos(std::floor(float(place) / SubPixels)); };
        return {pixel(ink.xMin) - FieldSpread, pixel(ink.yMin) - FieldSpread, pixel(ink.xMax) + 1 + FieldSpread,
                pixel(ink.yMax) + 1 + FieldSpread};
    }

    // Must be declared before the faces: they are opened from it, and its destructor closes them
    // along with the library.
    Library library;
    FT_Face main = Open(MainFile);
    FT_Face fallback = Open(FallbackFile);
    // The main face keeps its kerning in a table that FreeType does not read.
    std::vector<unsigned char> mainBytes;
    stbtt_fontinfo pairs{};
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<uint64_t, float> kerning;
};

Font& Font::Default() {
    return PerRun<Font>();
}

Font::Font() : faces(std::make_unique<Faces>()) {}

Font::~Font() = default;

bool Font::HasGlyph(char32_t character) const {
    return FT_Get_Char_Index(faces->main, character) || FT_Get_Char_Index(faces->fallback, character);
}

const Glyph& Font::GlyphOf(char32_t character) const {
    // References into an unordered_map survive its growth, so callers may hold on to the glyph.
    const auto [entry, isNew] = faces->glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    const FT_GlyphSlot slot = faces->Load(character);
    glyph.advance = float(slot->advance.x) / (SubPixels * FieldEm);
    // A character without an outline, such as a space, keeps both corners at 0, and HasInk is then
    // false.
    if (slot->outline.n_points > 0) {
        const FT_BBox box = Faces::FieldBox(slot);
        glyph.min = Vec2(box.xMin, box.yMin) / float(FieldEm);
        glyph.max = Vec2(box.xMax, box.yMax) / float(FieldEm);
    }
    return glyph;
}

float Font::Kerning(char32_t left, char32_t right) const {
    // `left` takes the high 32 bits, so a pair and its reverse have separate entries.
    const auto [entry, isNew] = faces->kerning.try_emplace(uint64_t(left) << 32 | right);
    if (isNew) {
        const int fontUnits = stbtt_GetCodepointKernAdvance(&faces->pairs, int(left), int(right));
        entry->second = float(fontUnits) / faces->main->units_per_EM;
    }
    return entry->second;
}

Picture Font::Field(char32_t character) const {
    const FT_GlyphSlot slot = faces->Load(character);
    const FT_BBox box = Faces::FieldBox(slot);
    Picture field(int(box.xMax - box.xMin), int(box.yMax - box.yMin));

    std::vector<unsigned char> cover(field.pixels.size());
    FT_Bitmap bitmap{};
    bitmap.width = unsigned(field.width);
    bitmap.rows = unsigned(field.height);
    // A positive pitch has FreeType write the top row first.
    bitmap.pitch = field.width;
    bitmap.buffer = cover.data();
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    // Moves the box's lower left corner to the origin of the bitmap: an xMin of -12 pixels shifts
    // the outline right by 768 units.
    FT_Outline_Translate(&slot->outline, -box.xMin * SubPixels, -box.yMin * SubPixels);
    FT_Outline_Get_Bitmap(faces->library.handle, &slot->outline, &bitmap);

    for (size_t i = 0; i < cover.size(); ++i) field.pixels[i].fill(cover[i]);
    MakeDistanceField(field, FieldSpread);
    return field;
}

} // namespace kelp
