/*
 * Builds a small skirmish scene from JSON and checks the fighter's run state, the place of its
 * blood bar and the spawning of an enemy.
 */
#include "engine/scene/SceneObject.h"
#include "home/joystick/JoystickSystem.h"
#include "home/skirmish/FightEnemyActor.h"
#include "home/skirmish/FightPlayerActor.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using SkirmishTest = EngineTest;

TEST_F(SkirmishTest, TheFighterRunsWithTheJoystickUnderItsBarAndEnemiesAppearWhereTold) {
    LoadObjects(R"([
        {"name": "Map", "position": [0, 0, -10], "Camera": {"orthographic": true}},
        {"name": "Panels", "position": [100, 0, -10], "Camera": {"orthographic": true}},
        {"name": "Bar", "FightPlayerBloodUI": {"bloodUI": ".", "cameraGame": "/Map", "cameraUI": "/Panels"}},
        {"name": "Fighter", "position": [1, 0, 0], "FightPlayerActor": {"playerBloodUI": "/Bar"},
         "Animator": {"animation": {"parameters": {"State": 0}, "states": {"Idle": {}}}},
         "FightPlayerAnimController": {"actorAnimator": ".", "fightActor": "."}},
        {"name": "Grub", "active": false, "FightEnemyActor": {}},
        {"name": "Swarm", "CreateEnemyController": {"enemyRoot": ".", "enemyPerfabs": ["/Grub"]}}])");
    auto& swarm = At("Swarm").Get<CreateEnemyController>();
    EXPECT_FALSE(swarm.CanCreateEnemy());
    // The drag state alone sets the fighter running. The 0.6 s that follow also let the swarm's
    // wait run out, as it refuses an enemy at the start.
    GetSystem<JoystickSystem>().EnterState(JoystickState::Drag);
    Play(0.6);
    EXPECT_EQ(At("Fighter").Get<FightPlayerActor>().ActorState, ActorAnimState::Run);
    // The panels' camera stands 100 to the right of the map's, so a fighter at x = 1 has its bar
    // at 101, raised by 1.5.
    EXPECT_LT(glm::distance(At("Bar").GetTransform().Position(), Vec3(101, 1.5f, 0)), 0.01f);

    ASSERT_TRUE(swarm.CanCreateEnemy());
    swarm.CreateEnemy({3, 0, 4});
    // Grub is inactive in the scene, so the copy under the swarm has to be switched on when it is
    // created.
    EXPECT_TRUE(At("Swarm/Grub").IsActiveInScene());
    EXPECT_EQ(At("Swarm/Grub").GetTransform().Position(), Vec3(3, 0, 4));
}

} // namespace
} // namespace kelp
