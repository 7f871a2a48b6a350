/*
 * Gives each kind of swap its ShowState, which applies the stored state to the target. The base's
 * Set stores the state before calling it, and Swap goes through Set.
 */
#include "ui/toggles/Swap.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(SwapImage);
KELP_COMPONENT(SwapImageColor);
KELP_COMPONENT(SwapTextColor);
KELP_COMPONENT(SwapObject);
KELP_COMPONENT(SwapButton);

// Hides the base's Set instead of overriding it, so Swap and calls through TwoStateSwap do not
// resize the image.
void SwapImage::Set(bool s, bool setnativesize) {
    TwoStateSwap::Set(s);
    if (setnativesize) GetTarget().SetNativeSize();
}

Image& SwapImage::GetTarget() const {
    return target ? *target : Object().Get<Image>();
}

void SwapImage::ShowState() {
    GetTarget().SetSprite(state ? enbaleImg : disableImg);
}

template <class Target>
Target& SwapColor<Target>::GetTarget() const {
    return target ? *target : Object().template Get<Target>();
}

template <class Target>
void SwapColor<Target>::ShowState() {
    GetTarget().SetColor(state ? enbaleColor : disableColor);
}

// The template's members are defined in this file, so another Target needs its own instantiation
// here.
template class SwapColor<Image>;
template class SwapColor<Text>;

void SwapObject::ShowState() {
    if (enbaleObject) enbaleObject->SetActive(state);
    if (disableObject) disableObject->SetActive(!state);
}

void SwapButton::ShowState() {
    targetBtn->SetEnabled(state);
    targetImg->SetSprite(state ? enbaleImg : disableImg);
}

} // namespace kelp
