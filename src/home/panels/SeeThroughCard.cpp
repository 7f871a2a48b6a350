/*
 * Moves a card's alpha each frame towards half while the rover's place on the canvas lies inside
 * the card's rectangle, and back to full otherwise.
 */
#include "home/panels/SeeThroughCard.h"

#include "engine/canvas/CanvasPart.h"
#include "engine/scene/UiRect.h"
#include "home/actor/BuildActorManager.h"
#include "home/actor/GameActor.h"
#include "home/cameras/GameCamera.h"

namespace kelp {
namespace {

constexpr float FadedAlpha = 0.5f;
// The way from 1 to 0.5 takes about 0.17 seconds.
constexpr float FadeSpeed = 3; // alpha a second

} // namespace

KELP_COMPONENT(SeeThroughCard);

void SeeThroughCard::OnFrame() {
    group->alpha = MoveTowards(group->alpha, IsHidingRover() ? FadedAlpha : 1, FadeSpeed * Time::Delta());
}

bool SeeThroughCard::IsHidingRover() const {
    const Ref<BuildActorManager> vehicles = BuildActorManager::Existing();
    const GameActor* rover = vehicles ? vehicles->GetActiveActor() : nullptr;
    if (!rover) return false;
    const Vec3 seenAt = BuildingUICamera::OverMapPoint(rover->GetTransform().Position());
    const UiRect& card = *GetTransform().AsRect();
    // LocalRect is in the card's own space, so the point must be converted before the test.
    return card.LocalRect().Contains(card.PointToLocal(seenAt));
}

} // namespace kelp
