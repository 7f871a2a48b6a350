/*
 * Shows a flickering bubble for a set time and then switches its own object off. That active state
 * is what Player::IsUnbeatable reads, so picture and protection begin and end together.
 */
#include "shooter/mecha/Invincible.h"

#include "core/helpers/Layers.h"
#include "core/helpers/Utils.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "ui/effects/SpriteList.h"

namespace kelp {
namespace {

constexpr float BubbleScale = 0.8f;
constexpr float FlickerAlpha = 0.5f;
constexpr float FlickerSeconds = 0.1f;

} // namespace

KELP_COMPONENT(Invincible);

void Invincible::OnWake() {
    rangeRender = Object().Add<SpriteView>();
    rangeRender->sprite = SpriteList::Instance().GetSprite("Img_invincible");
    rangeRender->sortingLayer = SortingLayer(Vorn42SortingLayers::PLAYER);
    rangeRender->sortingOrder = 1;
    Utils::SetLocalScale(GetTransform(), BubbleScale);
    Object().SetActive(false);
}

void Invincible::SetEnable() {
    Object().SetActive(true);
    // A wait left from an earlier call would end the new bubble early: started again after 2 of
    // its 3 seconds, it would last 1 second more and not 3.
    StopRoutines();
    StartRoutine(TakeEffect());
    Tween::KillAll(Object());
    // A flicker stopped halfway may leave the alpha anywhere between 0.5 and 1. Starting from 1
    // gives the new one its full swing.
    rangeRender->color.a = 1;
    Tween::Fade(*rangeRender, FlickerAlpha, FlickerSeconds).Loops(Tween::Endless, LoopKind::BackAndForth).Id(Object());
}

Routine Invincible::TakeEffect() {
    co_yield Wait::Seconds(effectTime);
    // The flicker loops endlessly, so it has to be stopped here.
    Tween::KillAll(Object());
    Object().SetActive(false);
}

} // namespace kelp
