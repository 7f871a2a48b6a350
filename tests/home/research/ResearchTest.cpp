#include <climits>

#include "home/actor/BuildActorSystem.h"
#include "home/offline/OfflineRewardDialog.h"
#include "home/research/TechSystem.h"
#include "home/robots/RobotSystem.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "support/HomeSceneTest.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

namespace {

using enum BuildingType;

class ResearchTest : public HomeSceneTest {
protected:
    /// A base with its first two areas built, and the caps of the first two steps.
    void StartAtStep(int step) {
        for (const BuildingType type : {KeJing, KeYanSuo, TYNBan, KuangJing}) Preset(type, 1);
        Preset(MuBao, 1).levelMax = 5;
        PersistenceData<int>("MapAreaModel_MapAreaNextUnlockID").SetValue(3);
        PersistenceData<int>("BuildingModel_MaxLevel_TYNBan").SetValue(1);
        PersistenceData<int>("BuildingModel_MaxLevel_KeJing").SetValue(2);
        PersistenceData<int>("TechSystem_NeedUnlockID").SetValue(step);
        Start();
    }
    static BuildingDeliveryArea& Lab() { return Place("ResearchLab/ResearchZone").Get<BuildingDeliveryArea>(); }
    static int NextStep() { return GetSystem<TechSystem>().NeedUnlockID.Value(); }
    static int Robots() { return GetSystem<RobotSystem>().UnlockRobotCount.Value(); }
};

TEST_F(ResearchTest, AStepIsPaidAcrossARestartAndTheNextWaitsForTheHub) {
    StartAtStep(3);
    EXPECT_FALSE(Shows("CommandHub/LevelUpZone"));
    EXPECT_EQ(TextOf("ResearchLab/ResearchZone/Panel/Card/Subject"), "+ 1");
    Lab().DeliveryResource(GoodIDs::YeKe, 15);
    ComeBackAfter(0);
    EXPECT_THAT(Lab().GetNeedResourceID(), testing::ElementsAre(GoodIDs::GangCai));

    Pay(Lab());
    Lab().DeliveryResource(GoodIDs::GangCai, 1); // one too many, still on its way
    EXPECT_EQ(NextStep(), 4);
    EXPECT_EQ(Robots(), 1);
    EXPECT_TRUE(DialogManager::Instance().IsActive<OfflineRewardNoticeDialog>()) << "the first robot works offline too";
    EXPECT_FALSE(Shows("ResearchLab/ResearchZone"));
    EXPECT_EQ(TextOf("ResearchLab/ResearchLock"), "Level 2");
    LocalizationManager::Instance().SetLanguage("zh");
    EXPECT_EQ(TextOf("ResearchLab/ResearchLock"), "需要LV2");
    ASSERT_TRUE(Shows("CommandHub/LevelUpZone"));

    Pay(Place("CommandHub/LevelUpZone").Get<BuildingDeliveryArea>());
    EXPECT_FALSE(Shows("CommandHub/LevelUpZone"));
    ASSERT_TRUE(Shows("ResearchLab/ResearchZone"));
    Pay(Lab());
    EXPECT_EQ(GetSystem<BuildActorSystem>().GetCarLevel(), 1);
}

TEST_F(ResearchTest, TheRepairAppliesWhatIsMissingAndLeavesTheNextStepToBePaid) {
    StartAtStep(5); // steps 3 and 4 were paid, and their robot and vehicle are lost
    EXPECT_EQ(Robots(), 1);
    EXPECT_EQ(GetSystem<BuildActorSystem>().GetCarLevel(), 1);
    EXPECT_EQ(NextStep(), 5);

    ComeBackAfter(0);
    EXPECT_EQ(NextStep(), 5) << "no start gives a step away";
    EXPECT_EQ(Buildings().GetBuildingMaxLevel(KuangJing), 1) << "step 5 raises the mine's cap once it is paid";
    EXPECT_EQ(Robots(), 1);
}

/// A place in the chain that no game saves. Below the chain, research starts again; past its end, it goes on at the
/// first step whose effect the game lacks, so that nothing unpaid is handed out. The base has what steps 1 and 2 give.
TEST_F(ResearchTest, ADamagedPlaceIsBroughtBackIntoTheChain) {
    // The saved place, the kept one, and the reward on the lab's card: step 3's first robot, the first effect that
    // this save lacks, whichever side of the chain the place has fallen off.
    const struct {
        int saved, kept;
        std::string card;
    } cases[] = {{-5, 3, "+ 1"}, {0, 3, "+ 1"}, {26, 3, "+ 1"}, {1000, 3, "+ 1"}, {INT_MAX, 3, "+ 1"}};
    for (const auto& [saved, kept, card] : cases) {
        SCOPED_TRACE(saved);
        StartAtStep(saved);
        EXPECT_EQ(NextStep(), kept);
        EXPECT_EQ(PersistenceData<int>("TechSystem_NeedUnlockID").Value(), kept) << "the kept place is saved";
        EXPECT_EQ(Robots(), 0);
        EXPECT_EQ(GetSystem<BuildActorSystem>().GetCarLevel(), 0);
        EXPECT_TRUE(Shows("ResearchLab/ResearchZone"));
        EXPECT_EQ(TextOf("ResearchLab/ResearchZone/Panel/Card/Subject"), card);
        driver.Quit();
    }
}

TEST_F(ResearchTest, AFinishedChainStaysFinishedAndAPlaceDamagedLowAsksForNothingAgain) {
    StartAtStep(25);
    EXPECT_EQ(NextStep(), 25);
    EXPECT_FALSE(Shows("ResearchLab/ResearchZone"));
    ComeBackAfter(0); // the robots that research gave stand now, and the repair raises their level
    const int robots = Robots(), robotLevel = GetSystem<RobotSystem>().GetRobotLevel();
    const int carLevel = GetSystem<BuildActorSystem>().GetCarLevel();
    ASSERT_EQ(robots, 3);

    // Started again at step 1, the chain would set the vehicle and the robots back as its early steps were paid again.
    GetSystem<TechSystem>().NeedUnlockID.SetValue(0);
    ComeBackAfter(0);
    EXPECT_EQ(NextStep(), 25);
    EXPECT_FALSE(Shows("ResearchLab/ResearchZone"));
    EXPECT_EQ(Robots(), robots);
    EXPECT_EQ(GetSystem<RobotSystem>().GetRobotLevel(), robotLevel);
    EXPECT_EQ(GetSystem<BuildActorSystem>().GetCarLevel(), carLevel);
}

} // namespace

} // namespace kelp
