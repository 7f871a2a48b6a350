/*
 * Checks which map area may open next and what opening it does, against a small table of three
 * areas. Building records feed an area's condition, while MapAreaNextUnlockID picks the one area
 * whose burrow may show. Unlocking moves that ID on, so the steps within a test build on each
 * other.
 */
#include "home/areas/MapAreaSystem.h"
#include "home/records/BuildingSystem.h"
#include "support/EngineTest.h"

namespace kelp {

namespace {

using enum BuildingType;
using testing::ElementsAre;

/// Three areas: the second shows its burrow once the well stands at level 2, the third once the mine is built.
class MapAreaSystemTest : public EngineTest {
protected:
    // The table is written before the test body first asks for the system. KeJing stands in rows 1
    // and 2, so it comes up twice among the unlocked buildings.
    MapAreaSystemTest() {
        WriteContent("tables/MapAreaConfig.json", R"([
            {"IntID": 1, "UnlockBuildingIDs": ["MuBao", "KeJing"]},
            {"IntID": 2, "MapAreaUnlockCondition": {"BuildingID": "KeJing", "Level": 2}, "UnlockBuildingIDs": ["KuangJing", "KeJing"]},
            {"IntID": 3, "MapAreaUnlockCondition": {"BuildingID": "KuangJing", "Level": 1}, "UnlockBuildingIDs": ["TaiChe"]}])");
    }

    static MapAreaSystem& Areas() { return GetSystem<MapAreaSystem>(); }
};

TEST_F(MapAreaSystemTest, OnlyTheNextAreasBurrowShowsAndOnlyOnceItsBuildingHasTheLevel) {
    ASSERT_EQ(Areas().Model->MapAreaNextUnlockID.Value(), 2);
    EXPECT_TRUE(Areas().CheckAreaUnlocked(1));
    EXPECT_FALSE(Areas().CheckAreaUnlocked(2));
    EXPECT_FALSE(Areas().CanShowArea(2)) << "no record of the well";

    BuildingData& well = GetSystem<BuildingSystem>().AddBuilding({.type = KeJing, .level = 1});
    EXPECT_FALSE(Areas().CanShowNowArea());
    // Changed in place through the reference, with no call to the system, so the next check must
    // see the record's current level.
    well.level = 3;
    GetSystem<BuildingSystem>().AddBuilding({.type = KuangJing, .level = 1});
    EXPECT_TRUE(Areas().CanShowNowArea()) << "at least the level";
    EXPECT_FALSE(Areas().CanShowArea(3)) << "met, but not the next";
    EXPECT_FALSE(Areas().CanShowArea(1));
}

TEST_F(MapAreaSystemTest, AWonBurrowOpensOneAreaAndItsBuildingsUntilTheMapIsComplete) {
    int changes = 0;
    Areas().OnAreaChange.Subscribe(Owner(), [&] { ++changes; });
    EXPECT_THAT(Areas().GetUnlockAreaBuildingIDs(), ElementsAre(MuBao, KeJing));
    EXPECT_FALSE(Areas().HasBuildingUnlock(KuangJing));

    Areas().Model->ShowAreaGuideLine.SetValue(true);
    // No building stands yet, so area 2's condition is unmet: unlocking does not check it.
    Areas().UnlockNewArea();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Areas().Model->ShowAreaGuideLine.Value());
    EXPECT_THAT(Areas().GetUnlockAreaBuildingIDs(), ElementsAre(MuBao, KeJing, KuangJing, KeJing));
    EXPECT_TRUE(Areas().HasBuildingUnlock(KuangJing));
    EXPECT_FALSE(Areas().HasBuildingUnlock(TaiChe));

    Areas().UnlockNewArea();
    // Meets area 3's condition, but two unlocks have moved the next ID from 2 to 4.
    GetSystem<BuildingSystem>().AddBuilding({.type = KuangJing, .level = 5});
    EXPECT_TRUE(Areas().HasBuildingUnlock(TaiChe));
    EXPECT_FALSE(Areas().CanShowNowArea()) << "area 4 has no row";
}

} // namespace

} // namespace kelp
