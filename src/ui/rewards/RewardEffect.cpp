/*
 * Releases pooled objects over time, flies them to a target and hands them back to the pool. Each
 * Play starts a routine with its own coins and clock, so bursts can overlap. Every frame it
 * releases what is due, moves the coins and returns those that arrived, until all are released and
 * gone.
 */
#include "ui/rewards/RewardEffect.h"

#include "core/pools/PoolManager.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(RewardEffect);

namespace {

Vec3 RandomVector(float min, float max) {
    return {Random::Range(min, max), Random::Range(min, max), Random::Range(min, max)};
}

// Draws points from the cube until one lies in the sphere, which spreads them evenly over its
// volume.
Vec3 InsideUnitSphere() {
    Vec3 point = RandomVector(-1, 1);
    while (Length(point) > 1) point = RandomVector(-1, 1);
    return point;
}

} // namespace

void RewardEffect::OnWake() {
    // Indexed by the enum, so the names must keep the order Coin, Cash, Gem.
    constexpr const char* Pools[] = {"CoinEffectObject", "CashEffectObject", "GemEffectObject"};
    rewardTemplateID = Pools[static_cast<int>(RewardType)];
}

void RewardEffect::Play(Vec3 source, Vec3 target, int count, FinishAction onFinish) {
    Log::Info("播放特效 Play count={0}", count);
    StartRoutine(Burst(source, target, count, std::move(onFinish)));
}

void RewardEffect::TestPlay() {
    Play({540, 960, 0}, GetTransform().Position(), 200, nullptr);
}

Routine RewardEffect::Burst(Vec3 source, Vec3 target, int count, FinishAction onFinish) {
    const float distance = Distance(source, target);
    std::vector<Coin> coins;
    int released = 0;
    float releaseClock = 0;
    bool firstArrived = false;
    while (true) {
        releaseClock += Time::Delta();
        // Each release takes its share of generateTime off the clock. With 1 second and 10 coins,
        // a first frame of 0.02 releases one and leaves -0.08, so the next waits about 0.08 more.
        // A count of 0 stops before the division.
        for (int now = 0; released < count && static_cast<float>(now) * generateTime / count < releaseClock;
             ++now, ++released) {
            coins.push_back(Release(source, distance * explosionRadius / 100));
            releaseClock -= generateTime / count;
        }
        for (Coin& coin : coins) {
            Advance(coin, source, target, distance / moveSpeed);
            if (coin.mMoveTime < 1) continue;
            if (!std::exchange(firstArrived, true)) Invoke(onFinish, 0);
            PoolManager::Instance().ReturnObject(rewardTemplateID, coin.mTransform->Object());
        }
        std::erase_if(coins, [](const Coin& coin) { return coin.mMoveTime >= 1; });
        if (released >= count && coins.empty()) break;
        co_yield Wait::Frame();
    }
    if (!onFinish) Log::Info("onFinish onFinish onFinish == null");
    Invoke(onFinish, 1);
}

RewardEffect::Coin RewardEffect::Release(Vec3 source, float scatterRadius) {
    const Ref<SceneObject> object = PoolManager::Instance().CreateObject(rewardTemplateID);
    Transform& transform = object->GetTransform();
    transform.SetParent(&GetTransform(), Keep::Local);
    transform.SetPosition(source);
    transform.SetLocalEuler(RandomVector(0, 360));
    transform.SetLocalScale(Vec3(1));
    return {transform, RandomVector(0, 360) * rotateSpeed, InsideUnitSphere() * scatterRadius};
}

// A coin swings out in the first fifth of its way, and gathers speed from a tenth of the full one.
void RewardEffect::Advance(Coin& coin, Vec3 source, Vec3 target, float flightTime) {
    const float t = coin.mMoveTime;
    coin.mTransform->SetPosition(Lerp(source + coin.scatter * std::min(1.0f, 5 * t), target, t));
    coin.mTransform->Rotate(coin.rotateSpeed * Time::Delta());
    // Starting at a tenth of full speed makes the way take about 2.6 times flightTime. Equal
    // source and target give a flightTime of 0, and the coin arrives at once.
    coin.mMoveTime = flightTime > 0 ? t + Lerp(0.1f, 1.0f, t) * Time::Delta() / flightTime : 1;
}

} // namespace kelp
