/*
 * Keeps a list of the entities inside the beam from its enter and exit contacts, and hits them all
 * whenever the interval has passed.
 */
#include "shooter/hazards/Laser.h"

#include "core/helpers/Layers.h"
#include "engine/physics/Collider.h"
#include "shooter/values/Entity.h"

namespace kelp {

KELP_COMPONENT(Laser);

void Laser::SetPlayerFriendly(bool val) {
    Object().SetLayer(val ? Layers::PBULLET : Layers::EBULLET);
}

void Laser::OnTriggerEnter(Collider& other) {
    const Ref<Entity> entity = other.Object().Find<Entity>();
    if (entity && std::ranges::find(targets, entity) == targets.end()) targets.push_back(entity);
}

void Laser::OnTriggerExit(Collider& other) {
    std::erase(targets, Ref(other.Object().Find<Entity>()));
}

void Laser::OnUpdate(float delta) {
    // The clock pauses here without being reset: at an interval of 500, 300 milliseconds already
    // counted leave the next target 200 to wait.
    if (targets.empty()) return;
    followingTime += delta * 1000;
    if (followingTime < static_cast<float>(hurtRateProperty.Value())) return;
    followingTime = 0;
    Attacking();
}

void Laser::Attacking() {
    std::erase_if(targets, [](const Ref<Entity>& target) { return !target || !target->IsLiving(); });
    // The loop runs over a copy, because a hit may kill or disable something and so change targets
    // meanwhile.
    for (const Ref<Entity>& target : std::vector(targets)) target->OnAttack(attConfig);
}

} // namespace kelp
