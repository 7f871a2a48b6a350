/*
 * Plays the base's building rules in the real home scene: paying zones, raising levels, opening
 * areas and saving what is half done. Payments go in through the delivery zones, and their effect
 * is read back from the building records, the scene's objects and the saved text. The longest test
 * builds everything from a new game and so also checks that the cost, output and store tables fit
 * together.
 */
#include "core/save/SavedText.h"
#include "home/areas/MapAreaSystem.h"
#include "home/buildings/BuildingManager.h"
#include "home/records/BuildingCostOutputConfig.h"
#include "home/records/BuildingLevelUpConfig.h"
#include "home/records/BuildingStoreMaxConfig.h"
#include "home/research/TechSystem.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "home/zones/BuildingStoreArea.h"
#include "home/zones/GameResourceItem.h"
#include "support/HomeSceneTest.h"

namespace kelp {

namespace {

using enum BuildingType;
using GoodIDs::YeKe, GoodIDs::GangCai, GoodIDs::TaiKuai, GoodIDs::Money;
using testing::ElementsAre;

class BuildingTest : public HomeSceneTest {
protected:
    static BuildingDeliveryArea& Zone(const std::string& path) { return Place(path).Get<BuildingDeliveryArea>(); }
    // Finds zones on active objects only, as the search does not ask for inactive ones; a hidden
    // zone counts as closed.
    static std::vector<BuildingDeliveryArea*> OpenZones() {
        return Scene::Current().Find("Buildings")->FindAllInChildren<BuildingDeliveryArea>();
    }
    /// Whether the base has a source of all that the zone asks for.
    static bool CanBePaid(const BuildingDeliveryArea& zone) {
        // YeKe needs no building here. Goods that are neither YeKe nor in this map make at()
        // throw, so a new kind of cost needs its source added.
        const std::map<GoodIDs, BuildingType> sources{{GangCai, KuangJing}, {TaiKuai, TaiChe}, {Money, JiLiShangDian}};
        return std::ranges::all_of(zone.GetNeedResourceID(), [&](GoodIDs goods) {
            return goods == YeKe || Buildings().IsBuilt(sources.at(goods));
        });
    }
};

TEST_F(BuildingTest, TheWholeBaseCanBeBuiltFromANewGame) {
    Start();
    ASSERT_THAT(OpenZones(), ElementsAre(&Zone("CommandHub/BuildZone")));
    // The free crystal has to cover the hub and the first level of the well together, or a new
    // game could get stuck before it has an income.
    const int hubAndWell = Zone("CommandHub/BuildZone").NeedResources().at(0).count +
                           BuildingLevelUpConfig::Instance().GetLevelUpNeedResources(KeJing, 1).at(0).count;
    EXPECT_GE(Buildings().Model->CommonAreaStoreRemainCount.Value(), hubAndWell);

    MapAreaSystem& areas = GetSystem<MapAreaSystem>();
    // Each pass opens an area if one is due, or else pays one zone that the base can afford. The
    // zones are listed afresh each time because both steps change which are open. The loop also
    // ends when the base is stuck, so only the checks after it tell a finished base from a blocked
    // one.
    for (;;) {
        const std::vector<BuildingDeliveryArea*> zones = OpenZones();
        const auto zone = std::ranges::find_if(zones, [](auto* open) { return CanBePaid(*open); });
        if (areas.CanShowNowArea()) {
            const int area = areas.Model->MapAreaNextUnlockID.Value();
            // The burrow is numbered one below the area it opens: with area 2 next, Burrow1 shows
            // and Wilds/Area2 goes once it is won.
            const std::string burrow = Format("Burrow{0}", area - 1);
            ASSERT_TRUE(driver.PlayUntil([&] { return Shows(burrow) && areas.Model->ShowAreaGuideLine.Value(); }, 20));
            EXPECT_THAT(OpenZones(), testing::IsEmpty()) << "the base waits for the fight";
            areas.UnlockNewArea();
            EXPECT_FALSE(Shows(burrow));
            EXPECT_FALSE(Scene::Current().Find(Format("Wilds/Area{0}", area))->IsActiveSelf());
        } else if (zone != zones.end()) {
            Pay(**zone);
            driver.Play(5); // the camera's visit
        } else {
            break;
        }
    }

    EXPECT_EQ(GetSystem<TechSystem>().GetNeedUnlockData(), nullptr);
    // A row holds one cost for each level, counted over all buildings of the type: eight buildings
    // of one level each would need eight entries.
    for (const BuildingLevelUpData& row : BuildingLevelUpConfig::Instance().All()) {
        int levels = 0;
        for (const auto& record : Buildings().GetBuildingDatas(row.IntID)) levels += record->level;
        EXPECT_EQ(levels, std::ssize(row.CostResources)) << EnumName(row.IntID);
    }
    // A type that was never built has level 0 and is skipped; for the others, each level reached
    // needs both an output speed and a store size.
    for (const BuildingCostOutputData& row : BuildingCostOutputConfig::Instance().All())
        for (int level = 1; level <= Buildings().GetBuildingLevel(row.IntID); ++level) {
            EXPECT_TRUE(BuildingCostOutputConfig::Instance().GetSpeedData(row.IntID, level));
            EXPECT_TRUE(BuildingStoreMaxConfig::Instance().GetData(row.IntID, level));
        }
}

TEST_F(BuildingTest, AHalfPaidZoneAndTheFreeCrystalOutlastARestart) {
    Start();
    driver.Play(0.3);
    auto& free = Place("FreeCrystal").Get<BuildingStoreArea>();
    const int before = free.Data.storedCount;
    free.HandleCostResource();
    // Pays 2 of the hub's 5 crystals. The saved text keeps what is still owed, 3, not what was
    // paid, and is already up to date before the restart.
    Zone("CommandHub/BuildZone").DeliveryResource(YeKe, 2);
    EXPECT_EQ(SavedText::Cell("BuildingModel_MuBao").Value(),
              R"({"target":[{"type":100,"index":0,"level":0,"levelMax":5,"outPutStoreRemainCount":0,)"
              R"("costStoreRemainData":[],"createAreaData":[{"itemID":1,"count":3}],"levelUpAreaData":[]}]})");

    ComeBackAfter(0);
    driver.Play(0.3);
    EXPECT_EQ(TextOf("CommandHub/BuildZone"), "3");
    // Looked up again, as the reference from before the restart must not be relied on.
    auto& rest = Place("FreeCrystal").Get<BuildingStoreArea>();
    EXPECT_EQ(rest.Data.storedCount, before - 1);
    while (rest.HasStoredResource()) rest.HandleCostResource();
    EXPECT_FALSE(Shows("FreeCrystal"));
}

TEST_F(BuildingTest, ABlockThatLandsAfterTheLastOneRaisesNothingMore) {
    Start();
    BuildingDeliveryArea& zone = Zone("CommandHub/BuildZone");
    std::vector<int> levelsSeen;
    // Notes the hub's level at the moment of the callback, which shows whether the deliverer is
    // told before or after the building rises.
    const Action note = [&] { levelsSeen.push_back(Buildings().GetBuildingLevel(MuBao)); };
    zone.DeliveryResource(GangCai, 9, note);
    // Nine blocks for a need of 5: the surplus is not carried over to a second level. The hub's
    // cap in a new game is 5, so it is not the cap that holds it at level 1.
    zone.DeliveryResource(YeKe, 9, note);
    zone.DeliveryResource(YeKe, 1, note);
    EXPECT_THAT(levelsSeen, ElementsAre(0)) << "the deliverer hears once, and first";
    EXPECT_EQ(Buildings().GetBuildingLevel(MuBao), 1);
}

TEST_F(BuildingTest, TheCapHoldsLevelsBackAndOnlyRises) {
    Preset(KeJing, 1);
    Start();
    std::vector<std::pair<int, int>> changes;
    Buildings().OnBuildingLevelUpAction.Subscribe(
        Owner(), [&](BuildingType, int, int from, int to) { changes.emplace_back(from, to); });
    // The cap keeps the well at level 1, yet the event still fires, with 1 as both the old and the
    // new level. Subscribers can't take a call as proof of a rise.
    Buildings().BuildingLevelUp(KeJing, 0, 3);
    EXPECT_FALSE(Shows("CrystalWell/LevelUpZone"));
    // The well's level limits the panels by index: 3 is allowed at level 1, while 4 has to wait
    // for level 2.
    EXPECT_TRUE(Buildings().CanCreateBuilding(TYNBan, 3));
    EXPECT_FALSE(Buildings().CanCreateBuilding(TYNBan, 4));

    Buildings().SetBuildingMaxLevel(KeJing, 2);
    // A lower cap is ignored. Had it been taken, the zone would have closed again and there would
    // be nothing to pay below.
    Buildings().SetBuildingMaxLevel(KeJing, 1);
    EXPECT_EQ(TextOf("CrystalWell/LevelUpZone/Panel/Card/Caption"), "LV1->LV2");
    Pay(Zone("CrystalWell/LevelUpZone"));
    EXPECT_THAT(changes, ElementsAre(std::pair(1, 1), std::pair(1, 2)));
    EXPECT_EQ(TextOf("CrystalWell/Level"), "LV 2");
    // Level 2 is the new cap, so the zone hides until the cap is raised again.
    EXPECT_FALSE(Shows("CrystalWell/LevelUpZone"));
    EXPECT_TRUE(Buildings().CanCreateBuilding(TYNBan, 4));
    EXPECT_EQ(Place("CrystalWell/Output").Get<BuildingStoreArea>().Data.maxStoreCount,
              BuildingStoreMaxConfig::Instance().GetData(KeJing, 2)->OutputSoreMax);
}

TEST_F(BuildingTest, AFocusedMarkerPulsesAndComesToRest) {
    Start();
    const Transform& card = Place("CommandHub/BuildZone/Panel/Card").GetTransform();
    BuildingManager::Instance().FindBuildingItem(MuBao, 0)->HandleBeFocused(BeFocusedType::Create);
    driver.Play(0.2);
    EXPECT_GT(card.LocalScale().x, 1.4f);
    // By now the pulse must be over and have set the scale back to exactly 1, as the comparison
    // allows no rounding error.
    driver.Play(2);
    EXPECT_EQ(card.LocalScale(), Vec3(1));
}

} // namespace

} // namespace kelp
