#include "core/pools/PoolManager.h"
#include "drive/Script.h"
#include "engine/tween/Tween.h"
#include "fight/entry/GameFightSystem.h"
#include "fight/results/GameFailDialog.h"
#include "shooter/effects/GamePool.h"
#include "shooter/stage/STGPool.h"
#include "support/EngineTest.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

/// Pools may grow to the busiest fight's need and closed screens keep their last rows, so only what is active in
/// them counts.
void CountObjects(const Transform& transform, bool isInPool, std::map<std::string, int>& census) {
    const SceneObject& object = transform.Object();
    if (isInPool && !object.IsActiveInScene()) return;
    ++census[object.Path()];
    const bool isPool =
        object.Find<STGPool>() || object.Find<GamePool>() || object.Find<PoolList>() || object.Find<Dialog>();
    for (const Transform* child : transform.Children()) CountObjects(*child, isInPool || isPool, census);
}

std::map<std::string, int> Census() {
    std::map<std::string, int> census{{"tweens", Tween::CountAlive()}, {"subscriptions", Subscription::CountActive()}};
    for (const Transform* root : Scene::Current().Roots()) CountObjects(*root, false, census);
    return census;
}

// Each is given up at its busiest, with a boss's arena, enemies, shots and drops all about.
TEST(LeakTest, FiveFightsLeaveNothingBehind) {
    Driver driver({.contentFolders = {SourceFolder() / "tests/fixtures/skirmish"}});
    Script script(driver);
    script.RunFile(SourceFolder() / "tests/scenarios/saves/returning.play");
    script.Run("start\nwait until scene Game\nwait 5");
    std::vector<std::map<std::string, int>> afterFights;
    for (int fight = 0; fight < 5; ++fight) {
        GetSystem<GameFightSystem>().EnterFightScene(EnterFightType::ChuanSongMen);
        script.Run("fight until visible BossLife\nfight for 6\nfight until tappable Pause");
        GetDialog<GameFailDialog>().Show();
        script.Run("tap GameFailDialog/Continue\nwait until scene Game\nwait 8");
        if (!Target::Label("OK").VisibleObjects().empty()) script.Run("tap \"OK\"\nwait 8"); // advice for a loser
        afterFights.push_back(Census());
    }
    for (const auto& [what, count] : afterFights.back()) EXPECT_EQ(count, afterFights.front()[what]) << what;
}

} // namespace
} // namespace kelp
