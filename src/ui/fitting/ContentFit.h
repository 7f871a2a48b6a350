#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Image;

/// Drops the shadow on its object further the wider the object is.
class ShadowFitter : public Component {
public:
    KELP_FIELDS(_shadowYRange, _rectWidthRange)

private:
    void OnFrame() override;

    Vec2 _shadowYRange{0}; // the drops at the two widths
    Vec2 _rectWidthRange{0};
};

/// Runs the size fitter on its object each frame.
class ContentSizeFitterUpdater : public Component {
public:
    KELP_FIELDS(IsVertical)

    bool IsVertical = true;

private:
    void OnFrame() override;
};

/// Shows images at their own size, shrunk if their longer side does not fit a frame.
class ImageFillMePerfect : public Component {
public:
    KELP_FIELDS(fillRect)

    void Filling(Image& target) const;
    UiRect& GetFillRect() const { return fillRect ? *fillRect : GetRect(); }

private:
    Ref<UiRect> fillRect; // its own when unset
};

/// Sizing of images.
struct ImageExtension {
    /// Gives the image its sprite's proportions, keeping its width or else its height.
    static void SetNativeProportion(Image& image, bool fixedWidth);
};

} // namespace kelp
