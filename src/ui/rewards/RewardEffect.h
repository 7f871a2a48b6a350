#pragma once

#include "engine/scene/Component.h"

namespace kelp {

KELP_ENUM(RewardEffectType, Coin, Cash, Gem);

/// A fountain of spinning coins that scatter from one point and gather at another.
class RewardEffect : public Component {
public:
    KELP_FIELDS(RewardType, generateTime, explosionRadius, moveSpeed, rotateSpeed)

    using FinishAction = std::function<void(int)>;

    /// `onFinish`, which may be empty, gets 0 as the first coin arrives and 1 after the last.
    void Play(Vec3 source, Vec3 target, int count, FinishAction onFinish);
    void TestPlay();

    RewardEffectType RewardType = RewardEffectType::Coin;

private:
    struct Coin {
        Ref<Transform> mTransform;
        Vec3 rotateSpeed{0}; // degrees a second
        Vec3 scatter{0};     // from the source to where it swings out
        float mMoveTime = 0; // from 0 to 1 of its way
    };

    void OnWake() override;
    Routine Burst(Vec3 source, Vec3 target, int count, FinishAction onFinish);
    Coin Release(Vec3 source, float scatterRadius);
    static void Advance(Coin& coin, Vec3 source, Vec3 target, float flightTime);

    float generateTime = 1;      // seconds over which the coins are released
    float explosionRadius = 100; // percent of the distance
    float moveSpeed = 2000;      // units a second
    float rotateSpeed = 3;       // turns a second, at most
    std::string rewardTemplateID = "CoinEffectObject";
};

} // namespace kelp
