/*
 * Sizes rectangles, images and a shadow from measurements taken at the moment of the call. Two
 * components redo their work from OnFrame, while the image sizing runs when a caller asks for it.
 * Nothing measured is kept between calls.
 */
#include "ui/fitting/ContentFit.h"

#include "core/helpers/MathHelpers.h"
#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(ShadowFitter);
KELP_COMPONENT(ContentSizeFitterUpdater);
KELP_COMPONENT(ImageFillMePerfect);

void ShadowFitter::OnFrame() {
    constexpr int FramesBetweenFits = 60;
    // Refits on one frame in 60, so a change of width can take up to 60 frames to show in the
    // shadow.
    if (Time::FrameCount() % FramesBetweenFits != 0) return;
    // Equal widths leave no range to map over, so the first drop applies.
    const float drop = _rectWidthRange.x == _rectWidthRange.y
                           ? _shadowYRange.x
                           : MathHelpers::map(GetRect().Size().x, _rectWidthRange.x, _rectWidthRange.y, _shadowYRange.x,
                                              _shadowYRange.y);
    Object().Get<Shadow>().distance = {0, -drop};
}

void ContentSizeFitterUpdater::OnFrame() {
    Object().Get<SizeFitter>().Fit(IsVertical ? AxisY : AxisX);
}

void ImageFillMePerfect::Filling(Image& target) const {
    target.SetNativeSize();
    UiRect& rect = target.GetRect();
    const Vec2 size = rect.Size();
    const Vec2 frame = GetFillRect().Size();
    float scale = 1;
    // A 200 by 400 image in a 300 by 200 frame gets the scale 200 / 400 = 0.5 and shows as 100 by
    // 200.
    if (size.y > size.x && size.y > frame.y)
        scale = frame.y / size.y;
    else if (size.x > frame.x)
        scale = frame.x / size.x;
    // Set even when it is 1, or the shrinking done for an earlier sprite would stay on the
    // rectangle.
    rect.SetLocalScale({scale, scale, rect.LocalScale().z});
}

void ImageExtension::SetNativeProportion(Image& image, bool fixedWidth) {
    if (!image.GetSprite()) return;
    const Axis kept = fixedWidth ? AxisX : AxisY;
    const Vec2 native = image.GetSprite().Size();
    // A 100 by 50 sprite on an image 200 wide, with the width kept, gives (100, 50) * 200 / 100 =
    // 200 by 100.
    image.GetRect().SetSize(native * image.GetRect().Size()[kept] / native[kept]);
}

} // namespace kelp
