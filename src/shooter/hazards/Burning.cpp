/*
 * Burns its host on two clocks: OnFrame adds up frame time between hits, while a one-second
 * message counts down the fire's life. At the end it just calls the action given to Initialize,
 * and Depose then detaches the host and returns the object to GamePool.
 */
#include "shooter/hazards/Burning.h"

#include "core/events/MessageCenter.h"
#include "core/helpers/Utils.h"
#include "engine/base/Clock.h"
#include "shooter/effects/GamePool.h"
#include "shooter/equipment/ESkillUtils.h"
#include "shooter/stage/Constant.h"
#include "shooter/stage/GameManager.h"
#include "shooter/values/Entity.h"

namespace kelp {

KELP_COMPONENT(Burning);

void Burning::Initialize(Entity& hst, int hurt, Action down) {
    host = hst;
    downAction = std::move(down);
    attConfig = {.id = hst.id, .attType = AttType::Buring, .basicHurt = hurt};
    Utils::ResetLocalPosition(GetTransform());
    if (burnFx) Utils::PlayParticle(*burnFx);

    lifeSecond = 0;
    maxLifeSecond = UsualLife;
    timeFlow = 0;
    hurtTimeSpace = UsualInterval;
    // Equipment comes last, since the defaults above would overwrite its changes.
    ESkillUtils::StartingE3S3S6(*this);
    ESkillUtils::StartingE3S4(*this);
}

void Burning::Depose() {
    // Both clocks test the host, so clearing it stops them at once.
    host = nullptr;
    GamePool::Instance().Destroy(&Object());
}

void Burning::OnEnable() {
    WhileActive(MessageCenter::Instance().On(Constant::EventOneSecond, this, [this] { OnOneSecond(); }));
}

void Burning::OnFrame() {
    if (!host || !GameManager::Instance().IsPlaying()) return;
    timeFlow += Time::Delta();
    if (timeFlow < hurtTimeSpace) return;
    // The overshoot is dropped: at 0.4 seconds a frame, an interval of 1 gives a hit every 1.2
    // seconds.
    timeFlow = 0;
    host->OnAttack(GetAttConfig());
}

void Burning::OnOneSecond() {
    if (host && ++lifeSecond >= maxLifeSecond) Invoke(downAction);
}

} // namespace kelp
