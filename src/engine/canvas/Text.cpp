/*
 * Parses rich text, finds a font size at which it fits its rectangle, and draws its glyphs.
 * Layouts are measured in ems, so their lengths are multiplied by a font size to get canvas units.
 * The parsed characters and the fitted layout are cached: SetText drops both, and a fit is also
 * redone when the conditions it was made under have changed.
 */
#include "engine/canvas/Text.h"

#include "engine/render/Font.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(Text);

namespace {

constexpr float DefaultMinShare = 0.6f; // of the font size
constexpr float ShrinkStep = 0.96f;
constexpr float SmallestSize = 1;
constexpr float BoldGrow = 0.02f; // ems
constexpr float Leading = 0.2f;   // ems of a line's height that hold no ink, and may stick out of the rectangle
constexpr float Slack = 0.1f;     // canvas units, so that rounding does not wrap a text that was given its own width

TextLayout LayOut(const std::vector<StyledCharacter>& characters, bool wrap, float width, float size) {
    // The width is converted to ems: 200 units at size 20 allow 10.005.
    return {characters, wrap ? (width + Slack) / size : INFINITY};
}

} // namespace

void Text::OnEnable() {
    Layout::MarkDirty(GetTransform());
}

void Text::OnDisable() {
    Layout::MarkDirty(GetTransform());
}

void Text::SetText(std::string newText) {
    if (text == newText) return;
    text = std::move(newText);
    characters.reset();
    // The conditions of a fit do not include the text, so without this the old layout would pass
    // as current.
    fit.reset();
    Layout::MarkDirty(GetTransform());
}

void Text::SetFontSize(float newSize) {
    if (std::exchange(size, newSize) != newSize) Layout::MarkDirty(GetTransform());
}

std::string Text::PlainText() const {
    return WithoutTags(text);
}

std::u32string Text::MissingGlyphs() const {
    std::u32string missing;
    // A character that is missing several times is listed each time.
    for (const StyledCharacter& character : Characters())
        if (character.code != U'\n' && !Font::Default().HasGlyph(character.code)) missing += character.code;
    return missing;
}

float Text::PreferredSize(Axis axis) const {
    // The width is measured without wrapping, but the height depends on the current width, so x
    // must be settled before y.
    const TextLayout layout = LayOut(Characters(), wrap && axis == AxisY, GetRect().Size().x, size);
    return size * (axis == AxisX ? layout.width : layout.Height(lineSpacing));
}

const std::vector<StyledCharacter>& Text::Characters() const {
    if (!characters) characters = ParseRichText(text);
    return *characters;
}

// The reference holds until the text or the conditions change.
const Text::Fit& Text::Fitted() const {
    const float largest = std::max(size, SmallestSize);
    // At size 40 with shrinking and no minimum given, this is 24. Without shrinking it equals the
    // largest, so only one size is tried.
    const float smallest = std::clamp(shrink ? minSize.value_or(size * DefaultMinShare) : size, SmallestSize, largest);
    const Conditions conditions{GetRect().Size(), largest, smallest, lineSpacing, wrap};
    if (fit && fit->conditions == conditions) return *fit;
    // Sizes go down by 4% a step, 40 then 38.4, and end exactly at the smallest, which is kept
    // even if it does not fit.
    fit = FitAt(conditions, largest);
    while (!fit->fits && fit->size > smallest) fit = FitAt(conditions, std::max(fit->size * ShrinkStep, smallest));
    return *fit;
}

Text::Fit Text::FitAt(const Conditions& conditions, float trySize) const {
    TextLayout layout = LayOut(Characters(), wrap, conditions.box.x, trySize);
    // A layout 2.4 ems high at size 20 needs (2.4 - 0.2) * 20 = 44 units.
    const Vec2 excess = Vec2(layout.width, layout.Height(lineSpacing) - Leading) * trySize - conditions.box;
    // A cut word counts as not fitting, so the text shrinks before it breaks a word.
    const bool fits = layout.lines.empty() || (!layout.cutsWord && excess.x <= Slack && excess.y <= Slack);
    return {conditions, std::move(layout), trySize, fits};
}

template <class Visit>
void Text::ForEachGlyph(Visit visit) const {
    const Font& font = Font::Default();
    const Fit& fitted = Fitted();
    const Rect box = GetRect().LocalRect();
    const Vec2 point = PointOf(align);
    const float height = fitted.layout.Height(lineSpacing) * fitted.size;
    // The bottom of the text block, plus its height, less the ascent, gives the first baseline. In
    // a box 100 high, centred text of 40 spans 30 to 70. Text that is too high sticks out by the
    // same rule.
    float baseline = box.y + (box.height - height) * point.y + height - font.Ascent() * fitted.size;
    for (const TextLayout::Line& line : fitted.layout.lines) {
        const float left = box.x + (box.width - line.width * fitted.size) * point.x;
        for (size_t i = line.begin; i < line.end; ++i)
            visit(Characters()[i], Vec2(left + fitted.layout.pens[i] * fitted.size, baseline));
        baseline -= font.LineHeight() * lineSpacing * fitted.size;
    }
}

void Text::AddTo(DrawList& list, const Coat& coat) {
    const float em = DrawnSize();
    const auto weightOf = [this](const StyledCharacter& character) { return bold || character.bold ? BoldGrow : 0; };
    // Goes first, so that the letters are drawn over their outline. A shadow consists of this pass
    // alone.
    if (coat.isShadow || outline > 0) {
        // Squared, so that the outline does not darken the letters over it while they fade.
        const Color edge =
            coat.isShadow ? coat.tint : outlineColor.WithAlpha(outlineColor.a * coat.tint.a * coat.tint.a);
        // The outline is given in units at the full font size; dividing by that makes it ems, so
        // it shrinks along with the text. An outline of 2 at size 40 adds 0.05.
        ForEachGlyph([&](const StyledCharacter& character, Vec2 pen) {
            list.AddGlyph(character.code, pen, em, edge, weightOf(character) + outline / size);
        });
    }
    if (coat.isShadow) return;

    const MeshEffect* effect = Object().Find<MeshEffect>();
    ForEachGlyph([&](const StyledCharacter& character, Vec2 pen) {
        // A character's own colour wins over the tint, but the tint's alpha still fades it.
        const Color ink = character.color.value_or(coat.tint.WithAlpha(1));
        const Color fade = Color::White().WithAlpha(coat.tint.a);
        if (!effect || !effect->IsActive())
            return list.AddGlyph(character.code, pen, em, ink * fade, weightOf(character));
        const Glyph& glyph = Font::Default().GlyphOf(character.code);
        UiMesh quad = UiMesh::Quad(Rect::FromCorners(pen + glyph.min * em, pen + glyph.max * em), ink);
        effect->ModifyQuad(quad);
        // The fade comes after the effect, so an effect that sets colours cannot undo it.
        for (DrawVertex& vertex : quad.vertices) vertex.color = vertex.color * fade;
        list.AddGlyph(character.code, quad.vertices, quad.indices, weightOf(character));
    });
}

} // namespace kelp
