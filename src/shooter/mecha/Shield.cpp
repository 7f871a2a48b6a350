/*
 * Draws the shield bubble and lets it blink out. The object's active state tells the mecha whether
 * hits are absorbed, so it stays active through the blinking and is switched off at the end.
 */
#include "shooter/mecha/Shield.h"

#include "core/helpers/Layers.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/SceneObject.h"
#include "shooter/utils/TweenExtend.h"
#include "ui/effects/SpriteList.h"

namespace kelp {

KELP_COMPONENT(Shield);

void Shield::OnWake() {
    spRenderer = Object().Add<SpriteView>();
    spRenderer->sprite = SpriteList::Instance().GetSprite("Img_shield");
    spRenderer->sortingLayer = SortingLayer(Vorn42SortingLayers::PLAYER);
    // Invincible uses order 1 in the same layer, so the two bubbles do not tie.
    spRenderer->sortingOrder = 10;
}

void Shield::Initialize() {
    isBlinking = false;
    Object().SetActive(false);
}

void Shield::Blinking(float time) {
    isBlinking = true;
    // Initialize serves as the ending: it clears the flag and drops the shield together.
    TweenExtend::Blinking(*spRenderer, time, [this] { Initialize(); });
}

} // namespace kelp
