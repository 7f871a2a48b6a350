/*
 * Checks the scrolling backdrop and the following camera on small spawned objects, with numbers
 * chosen so that exact comparison of floats holds.
 */
#include "engine/render/SpriteView.h"
#include "shooter/scenery/SimpleCamFollow.h"
#include "shooter/scenery/SpriteRoll.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using SceneryTest = EngineTest;

TEST_F(SceneryTest, TheScrollerKeepsItsPlaceWhenItTurns) {
    Spawn(R"({"name": "Sky", "SpriteView": {}, "SpriteRoll": {"speed": 0.5}})");
    SpriteRoll& roll = SpriteRoll::Instance();
    roll.SetMoveDir({1, 0});
    roll.OnUpdate(2);
    roll.SetMoveDir({0, -1});
    roll.OnUpdate(1);
    // Two seconds at 0.5 give 1 across, then one second gives -0.5 down; the turn keeps what was
    // already added.
    EXPECT_EQ(At("Sky").Get<SpriteView>().offset, Vec2(1, -0.5f));
}

TEST_F(SceneryTest, TheCameraClosesAShareOfTheGapEachStepAndNeverOvershoots) {
    Spawn(R"({"name": "Hero"})");
    Spawn(R"({"name": "Eye", "position": [0, 0, -30], "SimpleCamFollow": {"laziness": 2}})");
    Transform &hero = At("Hero").GetTransform(), &eye = At("Eye").GetTransform();
    SimpleCamFollow& follow = At("Eye").Get<SimpleCamFollow>();
    follow.SetTarget(&hero);
    Play(0.1);
    const auto step = [&] {
        // Frames run until the camera moves, and the time limit ends the loop if it never does.
        for (const Vec3 before = eye.Position(); eye.Position() == before && Time::Now() < 1;) Play(0.01);
        return eye.Position();
    };
    hero.SetPosition({8, 0, 0});
    EXPECT_EQ(step(), Vec3(4, 0, -30));
    follow.laziness = 0.5f;
    // A laziness of 2 covered half the gap of 8. At 0.5 the remaining 4 would become a move of 8,
    // to 12, so the step has to stop at the target.
    EXPECT_EQ(step(), Vec3(8, 0, -30));
}

} // namespace

} // namespace kelp
