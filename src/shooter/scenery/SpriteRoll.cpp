/*
 * Adds up direction times speed on every update and writes the sum to the sprite's offset as the
 * scroll.
 */
#include "shooter/scenery/SpriteRoll.h"

#include "engine/render/SpriteView.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(SpriteRoll);

void SpriteRoll::HandleAwake() {
    target = Object().Find<SpriteView>();
}

void SpriteRoll::OnUpdate(float dt) {
    distance += moveDir * (dt * speed);
    if (target) target->offset = distance;
}

} // namespace kelp
