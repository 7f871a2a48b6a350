/*
 * Strikes come from two separate counters: OnUpdate gathers seconds and starts a timed volley,
 * while OnSuperWeapon gathers calls and drops a single strike at once. Both end in SingleLighting,
 * which asks RandomPosition for a spot and hands it, with the current hurt value, to the effect
 * player. Neither path starts anything while the strike count is below 1.
 */
#include "shooter/weapons/Traneit.h"

#include "core/audio/AudioClipHelper.h"
#include "core/helpers/Utils.h"
#include "shooter/effects/GameEffect.h"
#include "shooter/enemies/Enemy.h"
#include "shooter/stage/Constant.h"
#include "shooter/stage/GameManager.h"
#include "shooter/stage/STGMain.h"
#include "shooter/weapons/WeaponData.h"

namespace kelp {
namespace {

constexpr float StrikeInterval = 0.2f; // seconds, within a volley
constexpr Vec2 Scatter{1, 1};          // how far a strike may land from its enemy

Vec2 RandomWithin(Vec2 halfSize) {
    const float x = Random::Range(-halfSize.x, halfSize.x);
    return {x, Random::Range(-halfSize.y, halfSize.y)};
}

} // namespace

KELP_COMPONENT(Traneit);

void Traneit::Initialize(Entity& h) {
    host = h;
    Build(hurtConfig, SingleType::TrtHurt);
    Build(timeSpaceConfig, SingleType::TrtTimeSpace);
    Build(shootCountConfig, SingleType::TrtShootCount);
    Build(perCountConfig, SingleType::TrtOnePerBCount);
}

SingleData Traneit::GetData(SingleType type) const {
    return RowOf<TraneitDataConfig>(excelId).GetData(type);
}

void Traneit::OnUpdate(float dt) {
    if (shootCountConfig.Value() < 1) return;
    timeFollow += dt;
    if (timeFollow < static_cast<float>(timeSpaceConfig.Value())) return;
    // The count restarts from zero, not from the remainder, so one long frame starts at most one
    // volley.
    timeFollow = 0;
    StartLightings();
}

void Traneit::OnSuperWeapon() {
    // A threshold of 0 means no extra strikes. Without this test 1 < 0 would be false below, and
    // each call would strike. With a threshold of 3, two calls return and the third strikes.
    if (perCountConfig.Value() < 1 || shootCountConfig.Value() < 1) return;
    if (++superWeaponFollow < perCountConfig.Value()) return;
    superWeaponFollow = 0;
    SingleLighting();
}

void Traneit::StartLightings() {
    StopRoutines();
    StartRoutine(SyncLighting());
}

Routine Traneit::SyncLighting() {
    // The count is read again before each strike, so a change during a volley already alters its
    // length.
    for (int strike = 0; strike < shootCountConfig.Value(); ++strike) {
        while (!GameManager::Instance().IsPlaying()) co_yield Wait::Frame(); // nothing can be hit meanwhile
        SingleLighting();
        co_yield Wait::Seconds(StrikeInterval);
    }
}

void Traneit::SingleLighting() {
    GameEffect::Instance().PlayTraneitShootFx(Vec3(RandomPosition(), 0), hurtConfig.Value());
    AudioClipHelper::Instance().PlayTraneit();
}

Vec2 Traneit::RandomPosition() {
    const Vec2 centre = GetTransform().Position();
    enemiesCacahe.clear();
    for (const Ref<Enemy>& enemy : STGMain::Instance().GetEnemies()) {
        const Vec2 position = enemy->GetTransform().Position(), away = glm::abs(position - centre);
        // The range is a box around the weapon, with TraneitRange as its half size, not a circle.
        if (enemy->IsLiving() && away.x < Constant::TraneitRange.x && away.y < Constant::TraneitRange.y)
            enemiesCacahe.push_back(position);
    }
    if (enemiesCacahe.empty()) return centre + RandomWithin(Constant::TraneitRange);
    const Vec2 victim = Utils::ListRandom(enemiesCacahe);
    return victim + RandomWithin(Scatter);
}

} // namespace kelp
