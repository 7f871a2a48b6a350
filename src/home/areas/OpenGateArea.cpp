/*
 * Slides a gate up when a car enters the trigger and down when one leaves. The triggers only ask:
 * wallGateState decides whether Slide runs, and Slide sets the passing state at once and the final
 * one when its tween completes.
 */
#include "home/areas/OpenGateArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "home/buildings/GameItem.h"

namespace kelp {

KELP_COMPONENT(OpenGateArea);

namespace {

// A local height; the closed gate stands at 0.
constexpr float OpenHeight = 6.5f;
constexpr float SlideTime = 3; // seconds

bool IsCar(const Collider& collider) {
    const GameItem* item = collider.Object().Find<GameItem>();
    return item && item->GetItemType() == GameItemType::Car;
}

} // namespace

void OpenGateArea::OnTriggerEnter(Collider& other) {
    if (IsCar(other)) OpenGate();
}

void OpenGateArea::OnTriggerExit(Collider& other) {
    if (IsCar(other)) CloseGate();
}

void OpenGateArea::OpenGate() {
    if (wallGateState == WallGateState::Close) Slide(OpenHeight, WallGateState::Opening, WallGateState::Open);
}

// A car that leaves one second after entering finds the state Opening, so the gate turns back
// midway and still takes the full three seconds to come down.
void OpenGateArea::CloseGate() {
    if (wallGateState == WallGateState::Open || wallGateState == WallGateState::Opening)
        Slide(0, WallGateState::Closing, WallGateState::Close);
}

void OpenGateArea::Slide(float height, WallGateState during, WallGateState after) {
    wallGateState = during;
    slide.Kill(); // an opening that was cut short must not report the gate open later
    slide = Tween::LocalMoveY(*gateTran, height, SlideTime).OwnedBy(this).OnComplete([this, after] {
        wallGateState = after;
    });
}

} // namespace kelp
