#include "core/pools/PoolManager.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using namespace testing;

struct TestPoolUser : Component {
    void OnWake() override { taken = PoolManager::Instance().CreateObject("Coin"); }
    Ref<SceneObject> taken;
};
KELP_COMPONENT(TestPoolUser);

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        WriteContent("templates/TestCoin.json", "{}");
        WriteContent("templates/TestPools.json",
                     R"({"PoolList": {"pools": [{"ID": "Coin", "Template": "@TestCoin", "InitialCapacity": 2}]}})");
        pools.Object().KeepAcrossScenes();
        LoadObjects(R"([{"use": "TestPools"}])");
    }

    PoolManager& pools = PoolManager::Instance();
};

TEST_F(PoolTest, APoolGrowsAndHandsOutItsOldestFreeObject) {
    const std::array taken{pools.CreateObject("Coin"), pools.CreateObject("Coin"), pools.CreateObject("Coin")};
    EXPECT_EQ(pools.GetRootTransform("Coin")->ChildCount(), 3);
    taken[1]->GetTransform().SetParent(nullptr);
    pools.FreeObject("Coin", *taken[2]);
    pools.ReturnObject("Coin", *taken[1]);
    EXPECT_FALSE(taken[1]->IsActiveSelf());
    EXPECT_EQ(taken[1]->GetTransform().Parent(), pools.GetRootTransform("Coin"));
    EXPECT_EQ(pools.CreateObject("Coin"), taken[1]);
    EXPECT_TRUE(taken[1]->IsActiveInScene());

    taken[2]->Destroy();
    EXPECT_NE(pools.CreateObject("Coin"), taken[2]);
    EXPECT_EQ(pools.CreateObject("Unknown"), nullptr);

    const Lines& log = RecordLog();
    pools.FreeObject("Coin", SceneObject::Create("Stranger"));
    EXPECT_THAT(log, ElementsAre("Try to free [Stranger] that is not recyclable."));
}

TEST_F(PoolTest, ATimedFreeSparesAnObjectThatWasHandedOutAgain) {
    SceneObject* early = pools.CreateObject("Coin", 1);
    const SceneObject* left = pools.CreateObject("Coin", 1);
    pools.FreeObject("Coin", *early);
    ASSERT_EQ(pools.CreateObject("Coin"), early);
    Play(1.1);
    EXPECT_TRUE(early->IsActiveSelf());
    EXPECT_FALSE(left->IsActiveSelf());
}

TEST_F(PoolTest, PoolsComeAndGoWithTheirScene) {
    const Ref<SceneObject> old = pools.CreateObject("Coin", 1);
    LoadObjects("[]");
    Play(1.1);
    EXPECT_FALSE(old);
    EXPECT_EQ(pools.CreateObject("Coin"), nullptr);

    LoadObjects(R"([{"name": "User", "TestPoolUser": {}}, {"use": "TestPools", "name": "First"},
                    {"use": "TestPools", "name": "Second"}])");
    EXPECT_EQ(At("User").Get<TestPoolUser>().taken->Path(), "First/Coin/TestCoin");
    At("First").Destroy();
    Frames();
    EXPECT_EQ(pools.CreateObject("Coin")->Path(), "Second/Coin/TestCoin");
}

} // namespace
} // namespace kelp
