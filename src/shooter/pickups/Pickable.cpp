/*
 * Runs the life of things lying on the ground. An item waits for its delay and goes back to the
 * pool, unless PickingUp comes first: then it flies to the mecha, takes effect on arrival and goes
 * back after that. The kinds differ in OnPickedUp, which hands the gain to the mecha or opens the
 * upgrade screen.
 */
#include "shooter/pickups/Pickable.h"

#include "core/audio/AudioClipHelper.h"
#include "core/helpers/Utils.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "fight/display/ShootMainUI.h"
#include "shooter/effects/GameEffect.h"
#include "shooter/effects/GamePool.h"
#include "shooter/mecha/Player.h"
#include "shooter/stage/STGMain.h"
#include "shooter/values/STGUtils.h"

namespace kelp {

KELP_COMPONENT(ExpItem);
KELP_COMPONENT(LifeItem);
KELP_COMPONENT(MagnetItem);
KELP_COMPONENT(BoxItem);

Player& Pickable::Mecha() {
    return *STGMain::Instance().currentPlayer;
}

void Pickable::OnWake() {
    Object().Get<BoxCollider>().SetTrigger(true);
}

void Pickable::OnEnable() {
    StartRoutine(ToDestroy());
}

void Pickable::OnDisable() {
    // A flight left running would still call OnPickedUp when it completed, on an item already put
    // away.
    Tween::KillAll(Object());
    StopRoutines();
}

Routine Pickable::ToDestroy() {
    co_yield Wait::Seconds(static_cast<float>(delayTime));
    OnDepose();
}

void Pickable::OnDepose() {
    GamePool::Instance().Destroy(&Object());
}

void Pickable::PickingUp() {
    // A second call during the flight would start another one and give the gain twice.
    if (!hasPicked) SetPickedState();
}

void Pickable::SetPickedState() {
    hasPicked = true;
    // Stops the wait in ToDestroy, which could otherwise take the item away in mid-flight.
    StopRoutines();
    // The goal is fixed now, so the item flies to where the mecha stood and not after it.
    const Vec3 goal = Mecha().GetTransform().Position();
    Tween::Move(GetTransform(), goal, GetTime(goal)).Ease(Easing::InBack).Id(Object()).OnComplete([this] {
        // The effect still reads the item, its count for one, so the item is put away afterwards.
        OnPickedUp();
        OnDepose();
    });
}

float Pickable::GetTime(Vec3 target) const {
    // A distance of 6 at a speed of 12 takes 0.5 seconds. The speed must not be zero.
    return Distance(GetTransform().Position(), target) / speed;
}

void ExpItem::OnEnable() {
    constexpr float Scale = 0.7f;
    Utils::SetLocalScale(GetTransform(), Scale);
    Pickable::OnEnable();
}

void ExpItem::OnPickedUp() {
    Mecha().AddExp(*this);
    AudioClipHelper::Instance().PlayPickExpBuff();
}

void LifeItem::OnPickedUp() {
    // With false, the count is a percentage of full life.
    Mecha().AddLife(*this, false);
    AudioClipHelper::Instance().PlayPickLifeBuff();
    GameEffect::Instance().PlayMechaAddLifeFx(Mecha().GetTransform().Position());
}

void MagnetItem::OnPickedUp() {
    Mecha().ApplyMagnet();
    AudioClipHelper::Instance().PlayPickMagnentBuff();
}

void BoxItem::OnPickedUp() {
    // The display has to let go of the box before OnDepose puts it away.
    ShootMainUI::Instance().RemoveTargetBox(*this);
    STGUtils::ShowUpgradeDialogWithCheck();
}

} // namespace kelp
