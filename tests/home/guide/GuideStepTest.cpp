/*
 * Checks when a guide step falls due and how its texts are put together, without playing the game.
 * A step is built by hand and passed to CheckGuideTrigger, which answers from the records that the
 * test adds to BuildingSystem and MapAreaSystem. The text test needs no records, just a step's
 * plain texts and its localization tags.
 */
#include "home/areas/MapAreaSystem.h"
#include "home/guide/BuildGuideConfig.h"
#include "home/guide/BuildGuideSystem.h"
#include "home/records/BuildingSystem.h"
#include "support/EngineTest.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

namespace {

using enum BuildGuideConditionType;

using GuideStepTest = EngineTest;

TEST_F(GuideStepTest, AStepWaitsForItsBuildingsLevelOrForItsAreasBurrowOrGround) {
    const auto isDue = [](BuildGuideConditionType type, int id, int value) {
        BuildGuideData step;
        step.conditionData = {type, id, value};
        return BuildGuideSystem::CheckGuideTrigger(step);
    };
    const auto well = static_cast<int>(BuildingType::KeJing);
    EXPECT_TRUE(isDue(None, 0, 0));
    EXPECT_FALSE(isDue(BuildingLevelUp, well, 0)) << "no record";
    GetSystem<BuildingSystem>().AddBuilding({.type = BuildingType::KeJing, .level = 2});
    EXPECT_TRUE(isDue(BuildingLevelUp, well, 2));
    EXPECT_FALSE(isDue(BuildingLevelUp, well, 3));

    // In turn: area 2's burrow shows once a solar panel stands, and the area opens once its fight is won.
    const struct {
        bool buildsPanel, winsFight;
        bool burrowStep, groundStep;
    } steps[] = {{false, false, false, false}, {true, false, true, false}, {false, true, false, true}};
    // The changes add up: the panel from the second row still stands in the third. The burrow's
    // step is no longer due there because the area has opened, not because the panel has gone.
    for (const auto& [buildsPanel, winsFight, burrowStep, groundStep] : steps) {
        if (buildsPanel) GetSystem<BuildingSystem>().AddBuilding({.type = BuildingType::TYNBan, .level = 1});
        if (winsFight) GetSystem<MapAreaSystem>().UnlockNewArea();
        SCOPED_TRACE(Format("panel {0}, won {1}", buildsPanel, winsFight));
        EXPECT_EQ(isDue(AreaUnlock, 2, BuildGuideConditionData::GateShowing), burrowStep);
        EXPECT_EQ(isDue(AreaUnlock, 2, BuildGuideConditionData::AreaOpen), groundStep);
        // The value 2 is neither of the two named states, so it must not be due in any row.
        EXPECT_FALSE(isDue(AreaUnlock, 2, 2));
    }
}

TEST_F(GuideStepTest, TheTextsAreJoinedUpToAnIndexAndThePlainListSaysHowMany) {
    const std::string hub = LocalizationManager::GetTextByTag("guide_hub");
    const std::string well = LocalizationManager::GetTextByTag("guide_well");
    // If both tags gave the same text, a wrong order or a wrong pick would go unseen below.
    ASSERT_NE(hub, well);
    BuildGuideData step;
    step.allDes = {"one", "two"};
    EXPECT_EQ(step.GetAllDesStr(), "onetwo");
    EXPECT_EQ(step.GetDesSumByIndex(0), "one");
    EXPECT_EQ(step.GetDesSumByIndex(5), "onetwo");

    // Once tags are set, they supply the words while the plain list supplies the count. Two plain
    // texts take the tags at 0 and 1, and an empty list takes none.
    step.allDesTags = {"guide_hub", "guide_well", "guide_lab"};
    const struct {
        int index;
        std::string shown;
    } cases[] = {{-1, ""}, {0, hub}, {1, hub + well}};
    for (const auto& [index, shown] : cases) EXPECT_EQ(step.GetDesSumByIndex(index), shown) << index;
    EXPECT_EQ(step.GetAllDesStr(), hub + well) << "two plain texts, so two of the three tags";
    step.allDes.clear();
    EXPECT_EQ(step.GetAllDesStr(), "");
}

} // namespace

} // namespace kelp
