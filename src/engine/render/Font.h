#pragma once

#include <memory>

#include "engine/base/Math.h"

namespace kelp {

struct Picture;

/// The measures of one character in ems (multiply by the font size), from the pen on the baseline, y up.
struct Glyph {
    float advance = 0;
    /// The corners of the quad to draw. It is larger than the ink, to leave room for an outline.
    Vec2 min{0}, max{0};

    bool HasInk() const { return max.x > min.x; }
};

/// The game's typeface, with a fallback for Chinese. Measuring needs no graphics context; DrawList::AddGlyph draws.
class Font {
public:
    /// The face that has Chinese.
    static constexpr const char* FallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    /// The most that a glyph can be grown for an outline, in ems.
    static constexpr float MaxGrow = 0.15f;
    /// How glyphs are stored for drawing: pixels per em, and how many pixels the distance field reaches.
    static constexpr int FieldEm = 56, FieldSpread = 11;

    /// The font of this run.
    static Font& Default();

    Font();
    ~Font();

    /// In ems. Both reach away from the baseline and are positive.
    float Ascent() const { return 0.95f; }
    float Descent() const { return 0.25f; }
    float LineHeight() const { return Ascent() + Descent(); }

    bool HasGlyph(char32_t character) const;
    /// A character that neither face has gives the "missing" box.
    const Glyph& GlyphOf(char32_t character) const;
    /// What to add to the advance of `left` when `right` follows, in ems.
    float Kerning(char32_t left, char32_t right) const;

    /// The distance field that fills the glyph's quad.
    Picture Field(char32_t character) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

} // namespace kelp
