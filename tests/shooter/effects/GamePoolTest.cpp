/*
 * Runs a pool with preloaded copies and counts its children to see when it makes another. SetUp
 * has to write the templates before Spawn, which refers to them by file.
 */
#include "shooter/effects/GameEffect.h"
#include "shooter/effects/GamePool.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

class GamePoolTest : public EngineTest {
protected:
    void SetUp() override {
        // This name and the next are the same apart from the spaces. The pool starts with three
        // copies, not six, so the twin adds none.
        WriteContent("templates/A.json", R"({"name": " Mecha-hit "})");
        WriteContent("templates/B.json", R"({"name": "Mecha-hit", "tag": "twin"})");
        WriteContent("templates/C.json", "{}");
        Spawn(R"({"name": "Pool", "GamePool": {"templateInfos": [{"Template": "@A", "preLoadCount": 3},
            {"Template": "@B", "preLoadCount": 3}, {"Template": "@C", "preLoadCount": 0}]}})");
    }
    static int Copies() { return At("Pool").GetTransform().ChildCount(); }
};

TEST_F(GamePoolTest, KeepsOneBackToCopyFromAndTakesEachObjectBackOnce) {
    GamePool& pool = GamePool::Instance();
    EXPECT_EQ(pool.Create("C"), nullptr);
    SceneObject* first = pool.Create("Mecha-hit");
    pool.Create("Mecha-hit");
    EXPECT_EQ(Copies(), 3);
    EXPECT_TRUE(pool.Create("Mecha-hit")->IsActiveInScene());
    EXPECT_EQ(Copies(), 4);

    pool.Destroy(first);
    pool.Destroy(first);
    pool.Destroy(nullptr);
    pool.Create("Mecha-hit");
    // Two copies are in the pool after the returns. Had the second return counted, first could
    // come out again here and no fifth copy would be made.
    EXPECT_NE(pool.Create("Mecha-hit"), first);
    EXPECT_EQ(Copies(), 5);
}

TEST_F(GamePoolTest, EffectsComeBackAfterTheirTimeAndMissingOnesAreSkipped) {
    for (int round = 0; round < 5; ++round) {
        GameEffect::Instance().PlayMechaHurtFx({1, 2, 3});
        GameEffect::Instance().PlayTraneitShootFx({1, 2, 3}, 10);
        Play(1.1);
    }
    // Effects that stayed out would need six copies by now: five in use and one kept back.
    EXPECT_EQ(Copies(), 3);
}

} // namespace

} // namespace kelp
