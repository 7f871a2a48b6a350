/*
 * Deals one blast through a circle collider that stays off until the end of the frame in which
 * Initialize ran. Contacts then arrive in OnTriggerEnter, which hits foes and remembers them in a
 * list that the next Initialize clears.
 */
#include "shooter/hazards/Explode.h"

#include "core/helpers/Layers.h"
#include "core/helpers/Utils.h"
#include "engine/physics/Collider.h"
#include "shooter/values/Entity.h"

namespace kelp {

KELP_COMPONENT(Explode);

void Explode::OnWake() {
    ccollider = Object().Get<CircleCollider>();
    ccollider->SetEnabled(false);
    Object().SetLayer(beMecha ? Layers::PBULLET : Layers::EBULLET);
}

void Explode::OnDisable() {
    if (ccollider) ccollider->SetEnabled(false);
}

void Explode::Initialize(int hurt) {
    attConfig = {.basicHurt = hurt};
    struck.clear();
    Utils::ResetLocalPosition(GetTransform());
    // A start still pending from an earlier call must not switch the collider on too.
    StopRoutines();
    StartRoutine(DelayEnable());
}

Routine Explode::DelayEnable() {
    co_yield Wait::EndOfFrame();
    ccollider->SetEnabled(true);
}

void Explode::OnTriggerEnter(Collider& other) {
    const Ref<Entity> entity = other.Object().Find<Entity>();
    if (!entity || entity->GetEntityType() != (beMecha ? EntityType::Enemy : EntityType::Mecha)) return;
    // A foe that enters again, or with a second collider, is not hit twice.
    if (std::ranges::find(struck, entity) != struck.end()) return;
    struck.push_back(entity);
    entity->OnAttack(attConfig);
}

} // namespace kelp
