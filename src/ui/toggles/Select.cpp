/*
 * Picks a sprite or a scene object by its index in a list, keeping no record of the choice.
 */
#include "ui/toggles/Select.h"

#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(SelectImage);
KELP_COMPONENT(SelectObject);

void SelectImage::SetState(int state, bool nativeSize) {
    if (state < 0 || state >= std::ssize(sprites)) return;
    Image& image = target ? *target : Object().Get<Image>();
    image.SetSprite(sprites[state]);
    // Must follow SetSprite, as the size comes from the new sprite.
    if (nativeSize) image.SetNativeSize();
}

void SelectObject::SetState(int state) {
    for (int i = 0; i < std::ssize(targets); ++i) targets[i]->SetActive(i == state);
}

} // namespace kelp
