/*
 * Adds up the step times and heals the host each time its recovery interval has passed, with an
 * effect at the spot.
 */
#include "shooter/mecha/LiveRecover.h"

#include "shooter/effects/GameEffect.h"
#include "shooter/values/Entity.h"

namespace kelp {

KELP_COMPONENT(LiveRecover);

void LiveRecover::Initialize(Entity& hst) {
    host = hst;
}

void LiveRecover::OnUpdate(float delta) {
    const int thousandths = host->liveRecoverConfig.Value();
    // Leaving before the clock is advanced keeps the time gathered so far for when healing is
    // needed again.
    if (thousandths < 1 || host->liveConfig.IsFull()) return;
    timeFollow += delta;
    if (timeFollow < static_cast<float>(host->liveRecoverTimeConfig.Value())) return;
    // What ran over the interval is dropped, so one step heals once at most.
    timeFollow = 0;
    // A value of 20 passes 0.02.
    host->liveConfig.Recover(static_cast<float>(thousandths) * 0.001f);
    GameEffect::Instance().PlayMechaRecorveLifeFx(GetTransform().Position());
}

} // namespace kelp
