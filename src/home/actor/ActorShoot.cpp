/*
 * At fixed intervals DoShoot takes a bullet from the pool for each muzzle and gives it a place, a
 * velocity and a way back. Each bullet then times itself and hands its object to that callback,
 * which returns it to the pool under the same name. At ten volleys a second and two seconds of
 * life, about 20 bullets per muzzle are out at once.
 */
#include "home/actor/ActorShoot.h"

#include "core/pools/PoolManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"
#include "home/production/Interval.h"

namespace kelp {

KELP_COMPONENT(ActorBullet);
KELP_COMPONENT(ActorShoot);

namespace {
constexpr float BulletSpeed = 10;
constexpr double BulletLifeSeconds = 2;
constexpr double VolleySeconds = 0.1;
} // namespace

void ActorBullet::Init(Vec3 position, Vec3 forward, std::function<void(SceneObject&)> onRecycle) {
    Attack = 1;
    // Objects come back from the pool, so place, velocity and start time must all be set anew for
    // each flight.
    GetTransform().SetPosition(position);
    Object().Get<Body>().SetVelocity(forward * BulletSpeed);
    beginTime = Clock::Now();
    OnRecycleAction = std::move(onRecycle);
}

void ActorBullet::OnFrame() {
    if (TakeInterval(beginTime, BulletLifeSeconds)) RecycleObj();
}

Transform& ActorShoot::GetRandomShootBeginPoint() const {
    return *shootBeginPoints.at(Random::Range(0, static_cast<int>(shootBeginPoints.size())));
}

Transform& ActorShoot::GetNearestShootBeginPoint(Vec3 target) const {
    return *std::ranges::min(shootBeginPoints, {},
                             [&](const Ref<Transform>& point) { return Distance(point->Position(), target); });
}

void ActorShoot::OnFrame() {
    if (TakeInterval(lastShootTime, VolleySeconds)) DoShoot();
}

void ActorShoot::DoShoot() {
    for (const Ref<Transform>& muzzle : shootBeginPoints) {
        SceneObject* bullet = GetBulletPerfab();
        // An empty answer from the pool drops the rest of this volley.
        if (!bullet) return;
        bullet->GetTransform().SetParent(bulletRoot.Get());
        bullet->Get<ActorBullet>().Init(muzzle->Position(), muzzle->Forward(), FreeBulletObj);
    }
}

SceneObject* ActorShoot::GetBulletPerfab() {
    return PoolManager::Instance().CreateObject(BulletName);
}

void ActorShoot::FreeBulletObj(SceneObject& bullet) {
    PoolManager::Instance().ReturnObject(BulletName, bullet);
}

} // namespace kelp
