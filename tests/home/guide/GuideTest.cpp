/*
 * Plays the guide from its first briefing to the hint after a lost mission, and checks the shipped
 * steps. Tests choose a starting point through the save or by setting GuideID, then let CheckGuide
 * or a return from a fight open what is due. ComeHomeFrom stands in for the fight by leaving its
 * kind and result in GameFightSystem before the home scene is entered. Scripts given to Do tap
 * through the dialogs and state what must be seen or saved.
 */
#include "core/app/App.h"
#include "drive/Target.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/render/LineView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "fight/entry/GameFightSystem.h"
#include "home/buildings/BuildingManager.h"
#include "home/cameras/OrbitCamera.h"
#include "home/guide/BuildGuideConfig.h"
#include "home/guide/BuildGuideDialog.h"
#include "home/guide/BuildGuideSystem.h"
#include "home/guide/GuideLineManager.h"
#include "home/level/PlayerLevelSystem.h"
#include "home/offline/OfflineRewardDialog.h"
#include "home/research/TechSystem.h"
#include "home/robots/RobotSystem.h"
#include "meta/checkin/CheckInSystem.h"
#include "services/ads/ADNoticeDialog.h"
#include "services/ads/ADSystem.h"
#include "services/rating/RatingSystem.h"
#include "support/PlayTest.h"
#include "support/UnaskedScreens.h"

namespace kelp {
namespace {

class GuideTest : public PlayTest {
protected:
    // Both values must be set before EnterGame, since the homecoming is judged by them. The second
    // that follows gives a dialog time to open.
    void ComeHomeFrom(EnterFightType entry, FightResultType result) {
        GetSystem<GameFightSystem>().EnterType = entry;
        GetSystem<GameFightSystem>().ResultType = result;
        App::Instance().EnterGame();
        Do("wait 1");
    }
};

TEST_F(GuideTest, TheBriefingIsWholeInTheFirstFrameThatShowsIt) {
    Do("start");
    ASSERT_TRUE(driver.PlayUntil([] { return DialogManager::Instance().IsActive<BuildGuideDialog>(); }, 10));
    // This frame is the first that would show it.
    std::vector<const Image*> pictures;
    for (const Image* image : GetDialog<BuildGuideDialog>().Object().FindAllInChildren<Image>())
        if (image->Object().Name() == "Picture") pictures.push_back(image);
    // Without this count, a dialog that had no pictures yet would pass, as the loop below would
    // have nothing to look at.
    ASSERT_EQ(pictures.size(), BuildGuideConfig::Instance().GetConfigByID(1)->guideImgs.size());
    for (const Image* picture : pictures) {
        SCOPED_TRACE(picture->Object().Path());
        EXPECT_TRUE(picture->GetSprite());
        // The pictures may still be fading in, but at least a quarter of their opacity must be
        // there already.
        EXPECT_GE(picture->color.a, 0.25f) << "an empty frame";
    }
    const SceneObject* loading = Scene::Current().Find("Title/Status");
    ASSERT_TRUE(loading);
    EXPECT_FALSE(loading->IsActiveInScene()) << "the launch says it is still loading";
}

TEST_F(GuideTest, TheLineLeadsToTheBurrowWhoseWinOpensTheAreaBeforeTheGuideLooks) {
    // The guide is at step 7 and one panel stands, which is what makes the burrow show. The line
    // then runs straight ahead along z, from -5 to 13.
    Do(R"(preset int:BuildGuideSystem_GuideID 7
          preset string:BuildingModel_TYNBan '{"target":[{"type":106,"level":1,"levelMax":1}]}')");
    StartAtHome();
    const auto line = [] { return GuideLineManager::Instance().Object().Get<LineView>().points; };
    EXPECT_THAT(line(), testing::ElementsAre(Vec3(0, 1, -5), Vec3(0, 1, 13)));

    // The defeat comes first because it must change nothing: no step and no hint opens. The win
    // then moves the next area to unlock on to 3 and takes the line away.
    ComeHomeFrom(EnterFightType::DiDong, FightResultType::Fail);
    Do("expect hidden BuildGuideSimpleDialog\nexpect hidden YesNoDialog");
    ComeHomeFrom(EnterFightType::DiDong, FightResultType::Win);
    Do("expect saved int:MapAreaModel_MapAreaNextUnlockID == 3\nexpect visible \"New Ground\"");
    EXPECT_THAT(line(), testing::IsEmpty());
}

TEST_F(GuideTest, OnlyTheFirstLostMissionPointsToTheMechaBay) {
    Preset("mid");
    StartAtHome();
    // The two homecomings have the same entry and result, so the missing dialog after the second
    // can come just from the hint having been given. Accepting the first one sends the camera off
    // in its Guidance state.
    ComeHomeFrom(EnterFightType::ChuanSongMen, FightResultType::Fail);
    Do("expect visible \"Tip\"\ntap YesNoDialog/Ok\nwait 1");
    EXPECT_EQ(OrbitCamera::Instance().CameraState, CameraState::Guidance);
    ComeHomeFrom(EnterFightType::ChuanSongMen, FightResultType::Fail);
    Do("expect hidden YesNoDialog");
}

TEST_F(GuideTest, EveryContinuationRunsOnceWhenTheDueStepsAreDone) {
    Preset("mid");
    StartAtHome();
    BuildGuideSystem& guide = GetSystem<BuildGuideSystem>();
    int calls = 0;
    // With no step due, CheckGuide returns false and has already run the continuation when it
    // returns. The exchange reads the count and sets it back to 0 for the second half.
    EXPECT_FALSE(guide.CheckGuide([&] { ++calls; }));
    EXPECT_EQ(std::exchange(calls, 0), 1);

    // Both calls are made while the steps are pending, so two continuations are waiting. Two
    // dialogs are tapped away, yet after 2 s neither continuation has run, because the last step
    // is still going on. Another 2 s later the count is 2, one run for each.
    guide.GuideID.SetValue(9); // three steps are due
    EXPECT_TRUE(guide.CheckGuide([&] { ++calls; }));
    EXPECT_TRUE(guide.CheckGuide([&] { ++calls; }));
    Do("tap BuildGuideSimpleDialog/Ok\nwait until visible \"Mecha Bay\"\ntap BuildGuideSimpleDialog/Ok\nwait 2");
    EXPECT_EQ(calls, 0);
    Do("wait 2");
    EXPECT_EQ(calls, 2);
}

// A step is often due just as the player drives away from what was built, and the other screens that open by
// themselves, at the start, on a reward or on a research step, may open under a finger as well.
TEST_F(GuideTest, WhatOpensByItselfWhileTheRoverIsDrivenWaitsForTheFingerToLift) {
    Preset("mid");
    StartAtHome();
    App::Instance().Model.GetUnlockLevel().SetValue(4); // the check-in is shown from here on
    // A row holds a name for messages, the call that opens the screen, the button to look for and
    // the script that closes it again. The rows share one game and their order matters: what one
    // has shown or left due is still so for the next.
    for (const UnaskedScreen& unasked : {
             UnaskedScreen{"the check-in", [] { GetSystem<CheckInSystem>().ShowCheckDialog(); },
                           "CheckInDialog/Day1/Claim", "tap GetRewardDialog/Ok\ntap CheckInDialog/Close"},
             {"a guide step",
              [] {
                  GetSystem<BuildGuideSystem>().GuideID.SetValue(9);
                  GetSystem<BuildGuideSystem>().CheckGuide({});
              },
              "BuildGuideSimpleDialog/Ok", "expect hidden BuildGuideSimpleDialog"},
             {"the level's reward", [] { GetSystem<PlayerLevelSystem>().AddExp(1'000'000); }, "LevelUpDialog/Claim",
              "expect saved int:LevelUpChecker.lastLevel == 5"},
             {"the offline reward", [] { GetDialog<OfflineRewardDialog>().Show(135, 540, [](bool) {}); },
              "OfflineRewardDialog/Claim", "expect hidden OfflineRewardDialog"},
             {"the notice that robots earn offline",
              [] {
                  GetSystem<RobotSystem>().UnlockRobotCount.SetValue(0);
                  GetSystem<TechSystem>().NeedUnlockID.SetValue(3); // the first robot
                  GetSystem<TechSystem>().UnlockNowTech();
              },
              "OfflineRewardNoticeDialog/Ok", "wait until hidden OfflineRewardNoticeDialog within 1"},
             {"the gift pack", [] { GetDialog<GiftPackDialog>().Show(); }, "GiftPackDialog/Close",
              "wait until hidden GiftPackDialog within 1"},
             {"the rating prompt", [] { GetSystem<RatingSystem>().CheckAndShowRating(); }, "RatingStarDialog/Close",
              "wait until hidden RatingStarDialog within 1"},
             {"the offer to remove ads, after the reward of an ad break",
              [] {
                  GetSystem<ADSystem>().todayShowInsertInBuildingCount.SetValue(1);
                  GetDialog<ADNoticeDialog>().ShowForReward();
                  // Raises the click in code instead of tapping. The offer to remove ads is not
                  // opened directly but has to follow from this claim.
                  Target::Path("ADNoticeDialog/Claim").Objects().at(0)->Get<Button>().OnClick.Raise();
              },
              "RemoveADDialog/Buy", "pay not\ntap RemoveADDialog/Close\nwait until hidden RemoveADDialog within 1"},
             {"the hint after a lost mission", // the check-in and the rating prompt have been shown today
              [this] {
                  GetSystem<BuildGuideSystem>().GuideID.SetValue(12); // past the steps left due above
                  ComeHomeFrom(EnterFightType::ChuanSongMen, FightResultType::Fail);
              },
              "YesNoDialog/Ok", "wait until hidden YesNoDialog within 1"},
         }) {
        OpenUnderASteeringFinger(driver, unasked);
    }
}

TEST_F(GuideTest, EveryShippedStepHasItsTextAndItsFocusRecords) {
    Preset("returning");
    StartAtHome();
    for (const BuildGuideData& step : BuildGuideConfig::Instance().All()) {
        SCOPED_TRACE(step.intID);
        // Pictures and tags go in pairs, so their numbers must agree. GetAllDesStr goes by the
        // plain texts, which makes it empty for a Detail step even though that has tags.
        EXPECT_EQ(step.guideImgs.size(), step.allDesTags.size());
        EXPECT_EQ(step.GetAllDesStr().empty(), step.guideType == BuildGuideType::Detail);
        if (step.targetData.type != BuildGuideTargetType::Building) continue;
        const BuildingBase* target =
            BuildingManager::Instance().FindBuildingItem(static_cast<BuildingType>(step.targetData.id), 0);
        // Both records are asked for whichever one the step uses, so a step can be turned from a
        // pad to a level without a lookup that finds nothing.
        EXPECT_TRUE(target && target->GetBeFocusedData(BeFocusedType::Create) &&
                    target->GetBeFocusedData(BeFocusedType::LevelUp));
    }
}

} // namespace
} // namespace kelp
