/*
 * Fills in the cell's number and swaps its two sprites, each index being checked against its own
 * list.
 */
#include "ui/numbers/ImageNumberPicker.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace kelp {

KELP_COMPONENT(ImageNumberPicker);

void ImageNumberPicker::SetNumber(const std::string& text) {
    number->SetText(text);
}

void ImageNumberPicker::SetBackImage(int id) {
    // std::ssize is signed, so the comparison involves no unsigned conversion.
    if (id >= 0 && id < std::ssize(backs)) back->SetSprite(backs[id]);
}

void ImageNumberPicker::SetIconImage(int id) {
    if (id >= 0 && id < std::ssize(icons)) icon->SetSprite(icons[id]);
}

} // namespace kelp
