/*
 * Runs the shipped mecha rows and pooled effects on a real stage, so a bad table entry or a
 * missing pool object fails here. The first test swaps each mecha in as the current player and
 * gives it one distant target; the second counts active children of the effect pool.
 */
#include "shooter/ArenaTest.h"
#include "shooter/effects/GameEffect.h"
#include "shooter/effects/GamePool.h"
#include "shooter/stage/STGPool.h"
#include "shooter/values/EntityData.h"

namespace kelp {
namespace {

using ShippedMechaTest = ArenaTest;

TEST_F(ShippedMechaTest, EveryGunHitsAtTheEdgeOfItsRangeAndReloads) {
    Begin();
    Mecha().Object().SetActive(false);
    for (const MechaData& row : MechaDataConfig::Instance().All()) {
        SCOPED_TRACE(row.id);
        SceneObject& object = STGPool::Instance().GetEntity(EntityType::Mecha, row.entityId);
        object.GetTransform().SetParent(&Stage().GetTransform());
        object.SetActive(true);
        Stage().currentPlayer = object.Get<Player>();
        Mecha().Initialize(row.id);
        // An empty magazine means that the hit has to come after a reload.
        Mecha().bulletCapacityConfig.current.SetValue(0);
        // The distance is kept in hundredths, so a value of 650 puts the target 6.5 units away. It
        // is read after Initialize because it belongs to the row.
        Enemy& target = Place(Dummy, {static_cast<float>(Mecha().warnShootDistConfig.Value()) / 100, 0});
        EXPECT_TRUE(driver.PlayUntil([&] { return !target.liveConfig.IsFull(); }, 5));
        Stage().UnloadFPS();
        object.SetActive(false);
    }
}

TEST_F(ShippedMechaTest, EveryEffectIsInThePoolAndGoesBackThere) {
    Begin();
    const auto showing = [] {
        const Transform& pool = GamePool::Instance().GetTransform();
        return std::ranges::count_if(pool.Children(), [](Transform* fx) { return fx->Object().IsActiveSelf(); });
    };
    const auto effects = {&GameEffect::PlayBulletHitFx,    &GameEffect::PlayMechaHurtFx,
                          &GameEffect::PlayMechaAddLifeFx, &GameEffect::PlayMechaRecorveLifeFx,
                          &GameEffect::PlayGameWinFx,      &GameEffect::PlayTraneitShootLastFx};
    for (const auto play : effects) (GameEffect::Instance().*play)(Vec3(0));
    driver.Play(0.9);
    // An effect that the pool lacks would leave this count below six, and one that never switches
    // off would keep the later count above zero.
    EXPECT_EQ(showing(), std::ssize(effects));
    driver.Play(1.2);
    EXPECT_EQ(showing(), 0);
}

} // namespace

} // namespace kelp
