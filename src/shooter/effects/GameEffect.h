#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/base/Math.h"

namespace kelp {

/// Plays the pooled effects of a fight and hands each back when its time is up. One that the pool lacks is skipped.
class GameEffect : public ComponentSingleton<GameEffect> {
public:
    void PlayFx(SceneObject& fx, Vec3 point, float timeDestroy, Action down = {});

    void PlayBulletHitFx(Vec3 point);
    /// `excelId` is the enemy's table row.
    void PlayEnemyDieFx(Vec3 point, int excelId);
    void PlayMechaHurtFx(Vec3 point);
    void PlayMechaAddLifeFx(Vec3 point);
    void PlayMechaRecorveLifeFx(Vec3 point);
    void PlayGameWinFx(Vec3 point);
    /// The scorch that a lightning strike leaves.
    void PlayTraneitShootLastFx(Vec3 point);

    // These hurt the enemies they cover.
    void PlayTraneitShootFx(Vec3 point, int hurt);
    /// Rides on `root`; `range` is its scale.
    void PlayForceFieldFx(Transform& root, int hurt, float range);
    void PlayBurnHurtSuperFx(Vec3 point, int hurt);

private:
    void HandleAwake() override;
    void Play(const std::string& name, Vec3 point, float seconds);
};

} // namespace kelp
