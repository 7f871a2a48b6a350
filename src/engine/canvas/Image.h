#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"

namespace kelp {

/// Auto slices a sprite that has slices, and stretches any other.
KELP_ENUM(ImageMode, Auto, Simple, Sliced, Tiled);
/// Where a partly filled image starts. The round fills start at the top.
KELP_ENUM(ImageFill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

/// A sprite, or without one a plain colour, over its rectangle.
class Image : public Graphic, public LayoutSource {
public:
    KELP_FIELDS_FROM(Graphic, sprite, mode, keepAspect, spriteScale, fill, fillAmount)

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite);
    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1; what is not a number counts as 0.
    void SetFillAmount(float amount);
    /// Gives the rectangle the size of the sprite, if there is one.
    void SetNativeSize();
    float PreferredSize(Axis axis) const override;

    ImageMode mode = ImageMode::Auto;
    bool keepAspect = false; // an unsliced sprite is fitted into the middle of the rectangle
    float spriteScale = 1;   // of slices and tiles
    ImageFill fill = ImageFill::None;

private:
    void AddTo(DrawList& list, const Coat& coat) override;
    bool IsSliced() const;
    Rect DrawnBox() const;

    Sprite sprite;
    float fillAmount = 1;
};

} // namespace kelp
