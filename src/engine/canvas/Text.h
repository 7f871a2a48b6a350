#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/TextLayout.h"

namespace kelp {

/// Words in a rectangle, with colour and bold tags. They wrap, and shrink if they still do not fit; what does not fit
/// even then is drawn past the edges. It lets taps through unless told otherwise.
class Text : public Graphic, public LayoutSource {
public:
    KELP_FIELDS_FROM(Graphic, text, size, minSize, shrink, align, wrap, lineSpacing, bold, outline, outlineColor)

    Text() { blocksTaps = false; }

    const std::string& GetText() const { return text; }
    virtual void SetText(std::string newText);
    /// The text as it is read, without its tags.
    std::string PlainText() const;
    /// The height of an em in canvas units, before any shrinking.
    float FontSize() const { return size; }
    void SetFontSize(float newSize);

    /// The width without wrapping, or the height when wrapped to the present width.
    float PreferredSize(Axis axis) const override;
    /// The font size after shrinking.
    float DrawnSize() const { return Fitted().size; }
    int LineCount() const { return static_cast<int>(Fitted().layout.lines.size()); }
    /// Whether it reaches past its rectangle or has a word cut in two.
    bool Overflows() const { return !Fitted().fits; }
    /// The characters that the font cannot show.
    std::u32string MissingGlyphs() const;

    std::optional<float> minSize; // down to which it shrinks; by default a share of its size
    bool shrink = true;
    Alignment align = Alignment::Center;
    bool wrap = true;
    float lineSpacing = 1; // times the font's own
    bool bold = false;
    float outline = 0; // its width in canvas units; at most 0.15 of the size shows
    Color outlineColor = Color::FromHex(0x0b1730);

protected:
    /// A subclass that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Everything but the characters that a fit depends on.
    struct Conditions {
        Vec2 box;
        float size, minSize, lineSpacing;
        bool wrap;
        bool operator==(const Conditions&) const = default;
    };
    struct Fit {
        Conditions conditions;
        TextLayout layout;
        float size;
        bool fits;
    };

    void AddTo(DrawList& list, const Coat& coat) override;
    const std::vector<StyledCharacter>& Characters() const;
    const Fit& Fitted() const;
    Fit FitAt(const Conditions& conditions, float trySize) const;
    template <class Visit>
    void ForEachGlyph(Visit visit) const;

    std::string text;
    float size = 40;

    mutable std::optional<std::vector<StyledCharacter>> characters;
    mutable std::optional<Fit> fit;
};

} // namespace kelp
