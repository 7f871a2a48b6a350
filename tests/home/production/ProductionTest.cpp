/*
 * Runs the crystal well and the two converters in the home scene and checks what they make, use,
 * save and show, both while playing and across a time away. Tests that count blocks first replace
 * the paces with round numbers, then preset building records, start the scene and let game time
 * pass. Results are read from the store areas, from the saved building records and from the
 * panels' texts, which have to agree with each other.
 */
#include <fstream>

#include "core/save/SavedText.h"
#include "home/production/BuildingCreateResource.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "home/zones/BuildingStoreArea.h"
#include "support/HomeSceneTest.h"

namespace kelp {

namespace {

using enum BuildingType;
using GoodIDs::YeKe, GoodIDs::GangCai;

class ProductionTest : public HomeSceneTest {
protected:
    /// Replaces the paces: the well makes a block in 30 s, the converters work every `converterSeconds`.
    void UsePaces(double converterSeconds) {
        // The array opened here stays open while the loop appends one row for each converter; the
        // closing bracket is added only as the file is written.
        std::string rows =
            R"([{"IntID": "KeJing", "ResourceLevelSpeedDatas": [{"Level": 1, "OutputSpeedData": {"Speed": 30}}]})";
        const std::string speed = "{\"Speed\": " + std::to_string(converterSeconds) + "}";
        for (const std::string kind : {"KuangJing", "NLFSQ"})
            rows += R"(, {"IntID": ")" + kind + R"(", "ResourceLevelSpeedDatas": [{"Level": 1, "CostSpeedDatas": [)" +
                    speed + R"(], "OutputSpeedData": )" + speed + "}]}";
        std::filesystem::create_directory(content.Path() / "tables");
        std::ofstream(content.Path() / "tables/BuildingCostOutputConfig.json") << rows << "]";
        driver.AddContent(content.Path());
    }
    static BuildingStoreArea& Store(const std::string& path) { return Place(path).Get<BuildingStoreArea>(); }
    static int Count(const std::string& path) { return Store(path).Data.storedCount; }

    TemporaryFolder content;
};

TEST_F(ProductionTest, AProducerMakesUpForTheTimeAwayAsFarAsThereIsRoom) {
    UsePaces(10);
    Preset(KeJing, 1).outPutStoreRemainCount = 2;
    Start();
    driver.Play(29);
    EXPECT_EQ(Count("CrystalWell/Output"), 2) << "a first start has no time away";
    driver.Play(2);
    EXPECT_EQ(Count("CrystalWell/Output"), 3);

    // 95 s hold three whole intervals of 30 s, so 3 blocks become 6. A clock set back by an hour
    // then adds nothing and takes nothing.
    ComeBackAfter(95);
    driver.Play(1.1);
    EXPECT_EQ(Count("CrystalWell/Output"), 6);
    ComeBackAfter(-3600);
    driver.Play(1.1);
    EXPECT_EQ(Count("CrystalWell/Output"), 6);
    EXPECT_FALSE(Shows("CrystalWell/Output/Full"));

    // A day would be 2880 blocks; the store's maximum cuts that off and the sign for a full store
    // appears. Taking one block out has to hide it again within three steps.
    ComeBackAfter(86400);
    driver.Play(1.1);
    EXPECT_EQ(Count("CrystalWell/Output"), Store("CrystalWell/Output").Data.maxStoreCount);
    EXPECT_TRUE(Shows("CrystalWell/Output/Full"));
    Store("CrystalWell/Output").HandleCostResource();
    driver.Step(3);
    EXPECT_FALSE(Shows("CrystalWell/Output/Full"));
}

TEST_F(ProductionTest, AFastConverterDoesNotOverwriteItsSavedOutputAndStopsWhenFull) {
    UsePaces(0.3);
    BuildingData& mine = Preset(KuangJing, 1);
    mine.outPutStoreRemainCount = 23;
    mine.costStoreRemainData = {{YeKe, 10}};
    Start();
    driver.Play(0.9);
    // Three turns of 0.3 s would fit into this time, but the record must still hold the 23 saved
    // blocks and not a smaller count written over them.
    EXPECT_EQ(Buildings().GetBuildingData(KuangJing, 0)->outPutStoreRemainCount, 23);
    driver.Play(3);
    // The output has room for 25, so only two more blocks are made from the 10 crystal, and 8
    // remain.
    EXPECT_EQ(Count("SteelMine/Output"), 25);
    EXPECT_EQ(TextOf("SteelMine/Input/Panel"), "8/25");

    // One block taken out makes room for exactly one more: the output is back at 25 and the
    // crystal goes from 8 to 7.
    Store("SteelMine/Output").HandleCostResource();
    driver.Play(1);
    EXPECT_EQ(Count("SteelMine/Output"), 25);
    EXPECT_EQ(Buildings().GetBuildingData(KuangJing, 0)->GetCostStoreRemainCount(YeKe), 7);
}

TEST_F(ProductionTest, AConverterTakesABlockThatIsStillLandingButNoneTwice) {
    UsePaces(1);
    Preset(KuangJing, 1);
    Start();
    driver.Play(1.5);
    BuildingStoreArea& input = Store("SteelMine/Input");
    for (int i = 0; i < 3; ++i)
        input.AddStoreResource(
            BuildingSystem::CreateResource(YeKe, input.GetTransform(), Vec3(0), input.GetNextStorePos(), 5));
    // Each leap moves the clock by a whole interval within a single step, while the blocks may
    // still be on their way to the store.
    for (int leap = 0; leap < 2; ++leap) {
        Clock::Jump(TimeSpan::FromSeconds(1));
        driver.Step();
    }
    driver.Play(0.5);
    // 2 left and 1 made account for the three blocks put in: none is lost, and none is used twice.
    EXPECT_EQ(Count("SteelMine/Input"), 2);
    EXPECT_EQ(Count("SteelMine/Output"), 1);
}

TEST_F(ProductionTest, ACountedConverterWorksInSetsAtHomeAndAway) {
    UsePaces(10);
    Preset(NLFSQ, 1).costStoreRemainData = {{YeKe, 7}, {GangCai, 3}};
    Start();
    driver.Play(3.5);
    EXPECT_EQ(TextOf("EnergyCell/Countdown"), "00:06");
    driver.Play(7);
    EXPECT_EQ(Count("EnergyCell/Output"), 1);

    // An hour is time for 360 sets, but each takes one crystal and one steel. With one set made at
    // home, the steel allows two more: 7 - 3 = 4 crystal and no steel are left, and the countdown
    // goes away.
    ComeBackAfter(3600);
    driver.Play(1.1);
    EXPECT_EQ(Count("EnergyCell/Output"), 3);
    EXPECT_EQ(TextOf("EnergyCell/Input/Panel/Card/First"), "4/20");
    EXPECT_EQ(TextOf("EnergyCell/Input/Panel/Card/Second"), "0/20");
    EXPECT_FALSE(Shows("EnergyCell/Countdown"));
}

TEST_F(ProductionTest, AnInputPanelShowsTheRoomThatALevelUpGives) {
    PersistenceData<int>("MapAreaModel_MapAreaNextUnlockID").SetValue(5);
    BuildingData& mine = Preset(KuangJing, 1);
    mine.levelMax = 2;
    // The mine's output starts at its full 25, so it uses no crystal and the stored count stays
    // put while the room changes.
    mine.outPutStoreRemainCount = 25;
    mine.costStoreRemainData = {{YeKe, 25}};
    BuildingData& cell = Preset(NLFSQ, 1);
    cell.levelMax = 2;
    cell.outPutStoreRemainCount = 15;
    cell.costStoreRemainData = {{YeKe, 20}, {GangCai, 20}};
    Start();
    driver.Play(1.1);
    EXPECT_EQ(TextOf("SteelMine/Input/Panel"), "25/25");
    EXPECT_EQ(TextOf("EnergyCell/Input/Panel/Card/First"), "20/20");

    Pay(Place("SteelMine/LevelUpZone").Get<BuildingDeliveryArea>());
    Pay(Place("EnergyCell/LevelUpZone").Get<BuildingDeliveryArea>());
    driver.Step(2);
    // Only the second number may change: the level-up adds room for 5, and the stored blocks stay
    // as they were.
    EXPECT_EQ(TextOf("SteelMine/Input/Panel"), "25/30");
    EXPECT_EQ(TextOf("EnergyCell/Input/Panel/Card/First"), "20/25");
    EXPECT_EQ(TextOf("EnergyCell/Input/Panel/Card/Second"), "20/25");
}

TEST_F(ProductionTest, PowerShortensTheWellsIntervalAtOnce) {
    Preset(KeJing, 1);
    Preset(JBFYD, 1);
    Preset(TYNBan, 0).levelMax = 1;
    Start();
    driver.Step();
    const auto& well = Place("CrystalWell").Get<BuildingCreateResource>();
    const SceneObject& cable = *Scene::Current().Find("PowerLines/Panel0/Cable");
    EXPECT_NEAR(well.GetCreateSpeed(), 1.6 - 0.15, 1e-5);
    EXPECT_FALSE(cable.IsActiveSelf());

    // The same well object is read before and after, without a restart: its interval falls from
    // 1.45 to 1.39, and the first panel's cable appears with the panel.
    Buildings().BuildingLevelUp(TYNBan, 0, 1);
    EXPECT_NEAR(well.GetCreateSpeed(), 1.6 - 0.15 - 0.06, 1e-5);
    EXPECT_TRUE(cable.IsActiveSelf());
}

} // namespace

} // namespace kelp
