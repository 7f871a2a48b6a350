/*
 * Sets up a round trigger and passes each entity that enters or leaves it to one of two slowing
 * skills, together with which of the two happened.
 */
#include "shooter/enemies/EntityChecker.h"

#include "core/helpers/Layers.h"
#include "engine/physics/Collider.h"
#include "shooter/equipment/ESkillUtils.h"
#include "shooter/values/Entity.h"

namespace kelp {

KELP_COMPONENT(EntityChecker);

void EntityChecker::Initialize(float radius, ECheckerType type, bool checkEnemy) {
    constexpr float HundredthsInUnit = 100;
    checkerType = type;
    Object().SetLayer(checkEnemy ? Layers::ECENEMY : Layers::ECPLAYER);
    CircleCollider& circle = Object().Add<CircleCollider>();
    circle.SetTrigger(true);
    circle.SetRadius(radius / HundredthsInUnit);
}

void EntityChecker::Slow(Collider& other, bool enter) {
    Entity* entity = other.Object().Find<Entity>();
    // Colliders that belong to no entity are ignored.
    if (!entity) return;
    if (checkerType == ECheckerType::MoveSlowerE14S5)
        ESkillUtils::StartingE14S5(entity->moveSpeedConfig, enter);
    else
        ESkillUtils::StartingE14S4(entity->moveSpeedConfig, enter);
}

} // namespace kelp
