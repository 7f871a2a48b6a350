/*
 * Plays short-lived effects taken from GamePool by name. Each named method picks a template and a
 * lifetime, and PlayFx places the effect, shows it and schedules its return to the pool. Effects
 * that hurt go through CreateBlast first, so the blast has its damage and source before it is
 * placed. A name that the pool lacks gives null, and nothing is played.
 */
#include "shooter/effects/GameEffect.h"

#include "core/helpers/Utils.h"
#include "core/jobs/JobUtils.h"
#include "engine/scene/SceneObject.h"
#include "shooter/effects/GamePool.h"
#include "shooter/hazards/Explode.h"
#include "shooter/values/EntityData.h"

namespace kelp {
namespace {

/// Takes an effect from the pool and arms its blast, if it has one.
SceneObject* CreateBlast(const std::string& name, int hurt, AttType source) {
    SceneObject* fx = GamePool::Instance().Create(name);
    // A template without an Explode among its children is still returned, and plays as a mere
    // picture.
    if (Explode* blast = fx ? fx->FindInChildren<Explode>() : nullptr) {
        blast->Initialize(hurt);
        blast->attConfig.attType = source;
    }
    return fx;
}

} // namespace

KELP_COMPONENT(GameEffect);

void GameEffect::HandleAwake() {
    Object().KeepAcrossScenes();
}

void GameEffect::PlayFx(SceneObject& fx, Vec3 point, float timeDestroy, Action down) {
    fx.GetTransform().SetPosition(point);
    // The local z is reset after the move, because setting the position would bring back the z of
    // `point`.
    Utils::ResetLocalPositionZ(fx.GetTransform());
    fx.SetActive(true);
    JobUtils::Delay(fx, timeDestroy, [&fx, down = std::move(down)] {
        // The effect goes back before `down` runs, so a callback that plays the same effect can
        // already draw on it.
        GamePool::Instance().Destroy(&fx);
        Invoke(down);
    });
}

void GameEffect::Play(const std::string& name, Vec3 point, float seconds) {
    if (SceneObject* fx = GamePool::Instance().Create(name)) PlayFx(*fx, point, seconds);
}

void GameEffect::PlayBulletHitFx(Vec3 point) {
    Play("Monster-hit", point, 2);
}

void GameEffect::PlayEnemyDieFx(Vec3 point, int excelId) {
    const EnemyData* row = EnemyDataConfig::Instance().GetConfigByID(excelId);
    // An enemy without a table row gets the ordinary death effect.
    Play(row && row->isBoss ? "Boss-die" : "Monster-die", point, 2);
}

void GameEffect::PlayMechaHurtFx(Vec3 point) {
    Play("Mecha-hit", point, 1);
}

void GameEffect::PlayMechaAddLifeFx(Vec3 point) {
    Play("Mecha-cure", point, 1.5f);
}

void GameEffect::PlayMechaRecorveLifeFx(Vec3 point) {
    Play("Skill004", point, 1.5f);
}

void GameEffect::PlayGameWinFx(Vec3 point) {
    Play("victory", point, 2);
}

void GameEffect::PlayTraneitShootLastFx(Vec3 point) {
    Play("Skill001B", point, 1.5f);
}

void GameEffect::PlayTraneitShootFx(Vec3 point, int hurt) {
    SceneObject* fx = CreateBlast("TrtBullet", hurt, AttType::Traneit);
    if (!fx) return;
    PlayFx(*fx, point, 0.5f);
    // The scorch is an effect of its own: it lasts 1.5 s and so outlives the 0.5 s strike by a
    // second.
    PlayTraneitShootLastFx(point);
}

void GameEffect::PlayForceFieldFx(Transform& root, int hurt, float range) {
    SceneObject* fx = CreateBlast("FFBullet", hurt, AttType::ForceField);
    if (!fx) return;
    // The parent is set before the scale, so `range` counts relative to `root`. The pool takes the
    // effect back under itself when the 2 s are over.
    fx->GetTransform().SetParent(&root);
    Utils::SetLocalScale(fx->GetTransform(), range);
    PlayFx(*fx, root.Position(), 2);
}

void GameEffect::PlayBurnHurtSuperFx(Vec3 point, int hurt) {
    if (SceneObject* fx = CreateBlast("BurnExpl", hurt, AttType::Invalid)) PlayFx(*fx, point, 1);
}

} // namespace kelp
