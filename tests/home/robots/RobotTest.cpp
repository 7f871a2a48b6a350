/*
 * Follows the robots as they pick up, carry and hand over blocks, with the scene running until a
 * robot reaches a given work state or a time limit ends the wait. Some tests unlock robots during
 * play, others start from a saved count or a saved bag. Loads, wallet, zone needs and building
 * records are then compared, so that a block which left a bag can be traced to where it counted.
 */
#include "core/app/App.h"
#include "home/robots/RobotSystem.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "support/HomeSceneTest.h"

namespace kelp {
namespace {

class RobotTest : public HomeSceneTest {
protected:
    RobotTest() { PersistenceData<int>("MapAreaModel_MapAreaNextUnlockID").SetValue(5); }

    static RobotSystem& Robots() { return GetSystem<RobotSystem>(); }
    static SceneObject& Robot(int id) { return *Scene::Current().Find(Format("Robots/Robot{0}", id)); }
    static int Load(int id) { return static_cast<int>(Robots().GetData(id)->bagResourceDatas.size()); }
    // Returns as soon as the state is met. A check that expects false therefore plays the whole
    // time, and shows that the robot never entered that state meanwhile.
    bool Reaches(int id, RobotWorkState step, double seconds) {
        return driver.PlayUntil([&] { return Robots().GetData(id)->workState == step; }, seconds);
    }
};

TEST_F(RobotTest, AnUnlockStartsOneRobotAndLeavesThoseAtWorkAlone) {
    Preset(BuildingType::KeJing, 1).outPutStoreRemainCount = 20;
    Start();
    Robots().RobotLevelUp(2);
    Robots().AddUnlockRobot(2);
    ASSERT_TRUE(Reaches(0, RobotWorkState::RunToPut, 5));
    EXPECT_EQ(Load(0), 6);
    driver.Play(3);

    const Vec3 before = Robot(0).GetTransform().Position();
    Robots().AddUnlockRobot(2);
    Robots().AddUnlockRobot(2);
    driver.Step();
    // One step at walking pace covers about 0.07. A robot that was started anew by the later
    // unlocks would have jumped or stood still.
    EXPECT_NEAR(Distance(Robot(0).GetTransform().Position(), before), 0.07f, 0.02f);
    EXPECT_EQ(Robots().GetData(1)->state, RobotState::Born);
    EXPECT_FALSE(Robot(2).IsActiveSelf());

    ASSERT_TRUE(Reaches(0, RobotWorkState::IdleToPut, 5));
    EXPECT_FALSE(Reaches(0, RobotWorkState::RunToPick, 5)) << "without a mine it waits with its load";
}

TEST_F(RobotTest, TheRobotsKeepTheCartFedAndSellTheSpareCrystal) {
    using enum BuildingType;
    for (const BuildingType type : {KeJing, KuangJing, TaiChe, JiLiShangDian}) Preset(type, 1);
    PersistenceData<int>("RobotSystem_UnlockRobotCount").SetValue(3);
    Start();
    ASSERT_TRUE(Reaches(2, RobotWorkState::IdleToPut, 60));
    ASSERT_TRUE(driver.PlayUntil([] { return Load(2) == 0; }, 1));
    // Each block sells for 2 coins. The bag is already empty, but only two of its three blocks are
    // paid for; the restart must settle the third, which makes 6.
    EXPECT_EQ(App::Instance().CurrencyModel.Coin.Value(), 4) << "the third block is still in the air";
    ComeBackAfter(0);
    EXPECT_EQ(App::Instance().CurrencyModel.Coin.Value(), 6);
    EXPECT_EQ(Load(2), 0);
    // The cart's output needs steel, and the mine makes steel from crystal, so this passes only if
    // the robots serve the whole chain.
    EXPECT_TRUE(
        driver.PlayUntil([] { return Buildings().GetBuildingData(TaiChe, 0)->outPutStoreRemainCount > 0; }, 180));
}

TEST_F(RobotTest, AtADropZoneItHandsOverOneOfEachNeedPerTurnAndNeverPaysCoins) {
    using GoodIDs::YeKe, GoodIDs::GangCai, GoodIDs::Money;
    using Needs = std::vector<ResourceInfoData>;
    PersistenceData<int>("AppCurrencyModel_Coin").SetValue(10);
    PersistenceData<int>("RobotSystem_UnlockRobotCount").SetValue(1);
    // The bag holds three crystal and one steel, one crystal more than the zone will ask for.
    PersistenceData<std::string>("RobotSystem_AllRobotDataStr")
        .SetValue(R"({"target": [{"ID": 0, "level": 2, "state": 2, "workState": 3, "bagResourceDatas":
                      [{"itemID": 1}, {"itemID": 2}, {"itemID": 1}, {"itemID": 1}]}]})");
    Start();
    ASSERT_TRUE(Reaches(0, RobotWorkState::IdleToPut, 10));
    auto& zone = Place("CommandHub/BuildZone").Get<BuildingDeliveryArea>();
    int completions = 0;
    zone.InitArea({{YeKe, 2}, {GangCai, 1}, {Money, 1}}, [&] { ++completions; });
    // The zone is moved to the waiting robot, so that the handover begins without a walk.
    zone.GetTransform().SetPosition(Robot(0).GetTransform().Position());

    ASSERT_TRUE(driver.PlayUntil([] { return Load(0) < 4; }, 1));
    // The first turn gives one crystal and one steel, not both crystal at once. The next turn
    // gives the second crystal, and the last one stays in the bag.
    EXPECT_EQ(zone.NeedResources(), (Needs{{YeKe, 1}, {Money, 1}}));
    EXPECT_FALSE(Reaches(0, RobotWorkState::RunToPick, 2)) << "it waits with the block that is not owed";
    EXPECT_EQ(Load(0), 1);
    // The coin is still owed in the saved record too, though the wallet holds 10, so the zone has
    // not completed.
    EXPECT_EQ(Buildings().GetBuildingData(BuildingType::MuBao, 0)->createAreaData, (Needs{{Money, 1}}));
    EXPECT_EQ(App::Instance().CurrencyModel.Coin.Value(), 10);
    EXPECT_EQ(completions, 0);

    // A new need for one crystal takes the block left over, which completes the zone once and
    // frees the robot to pick up again.
    zone.InitArea({{YeKe, 1}}, [&] { ++completions; });
    EXPECT_TRUE(Reaches(0, RobotWorkState::RunToPick, 1));
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace kelp
