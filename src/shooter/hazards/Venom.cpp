/*
 * Returns itself to the entity pool after delayTime seconds, a wait that starts anew each time it
 * is enabled.
 */
#include "shooter/hazards/Venom.h"

#include "engine/scene/SceneObject.h"
#include "shooter/stage/STGPool.h"

namespace kelp {

KELP_COMPONENT(Venom);

bool Venom::IsLiving() const {
    return Object().IsActiveSelf();
}

Routine Venom::DryUp() {
    co_yield Wait::Seconds(static_cast<float>(delayTime));
    OnDepose();
}

void Venom::OnDepose() {
    STGPool::Instance().DestroyEntity(*this, Object());
}

} // namespace kelp
