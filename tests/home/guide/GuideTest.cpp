#include "core/app/App.h"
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
#include "meta/checkin/CheckInSystem.h"
#include "support/PlayTest.h"

namespace kelp {
namespace {

class GuideTest : public PlayTest {
protected:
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
    ASSERT_EQ(pictures.size(), BuildGuideConfig::Instance().GetConfigByID(1)->guideImgs.size());
    for (const Image* picture : pictures) {
        SCOPED_TRACE(picture->Object().Path());
        EXPECT_TRUE(picture->GetSprite());
        EXPECT_GE(picture->color.a, 0.25f) << "an empty frame";
    }
    const SceneObject* loading = Scene::Current().Find("Title/Status");
    ASSERT_TRUE(loading);
    EXPECT_FALSE(loading->IsActiveInScene()) << "the launch says it is still loading";
}

TEST_F(GuideTest, TheLineLeadsToTheBurrowWhoseWinOpensTheAreaBeforeTheGuideLooks) {
    Do(R"(preset int:BuildGuideSystem_GuideID 7
          preset string:BuildingModel_TYNBan '{"target":[{"type":106,"level":1,"levelMax":1}]}')");
    StartAtHome();
    const auto line = [] { return GuideLineManager::Instance().Object().Get<LineView>().points; };
    EXPECT_THAT(line(), testing::ElementsAre(Vec3(0, 1, -5), Vec3(0, 1, 13)));

    ComeHomeFrom(EnterFightType::DiDong, FightResultType::Fail);
    Do("expect hidden BuildGuideSimpleDialog\nexpect hidden YesNoDialog");
    ComeHomeFrom(EnterFightType::DiDong, FightResultType::Win);
    Do("expect saved int:MapAreaModel_MapAreaNextUnlockID == 3\nexpect visible \"New Ground\"");
    EXPECT_THAT(line(), testing::IsEmpty());
}

TEST_F(GuideTest, OnlyTheFirstLostMissionPointsToTheMechaBay) {
    Preset("mid");
    StartAtHome();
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
    EXPECT_FALSE(guide.CheckGuide([&] { ++calls; }));
    EXPECT_EQ(std::exchange(calls, 0), 1);

    guide.GuideID.SetValue(9); // three steps are due
    EXPECT_TRUE(guide.CheckGuide([&] { ++calls; }));
    EXPECT_TRUE(guide.CheckGuide([&] { ++calls; }));
    Do("tap BuildGuideSimpleDialog/Ok\nwait until visible \"Mecha Bay\"\ntap BuildGuideSimpleDialog/Ok\nwait 2");
    EXPECT_EQ(calls, 0);
    Do("wait 2");
    EXPECT_EQ(calls, 2);
}

// A step is often due just as the player drives away from what was built, and the check-in may open under a finger.
TEST_F(GuideTest, WhatOpensByItselfWhileTheRoverIsDrivenWaitsForTheFingerToLift) {
    struct Case {
        const char* screen;
        std::function<void()> open;
        const char* button;
        const char* afterTap;
    };
    Preset("mid");
    StartAtHome();
    App::Instance().Model.GetUnlockLevel().SetValue(4); // the check-in is shown from here on
    const Vec2 screen = Device::Current().screenSize;
    for (const Case& unasked : {
             Case{"the check-in", [] { GetSystem<CheckInSystem>().ShowCheckDialog(); }, "CheckInDialog/Day1/Claim",
                  "tap GetRewardDialog/Ok\ntap CheckInDialog/Close"},
             {"a guide step",
              [] {
                  GetSystem<BuildGuideSystem>().GuideID.SetValue(9);
                  GetSystem<BuildGuideSystem>().CheckGuide({});
              },
              "BuildGuideSimpleDialog/Ok", "expect hidden BuildGuideSimpleDialog"},
         }) {
        SCOPED_TRACE(unasked.screen);
        driver.Press(screen * 0.5f);
        driver.MoveTo(screen * Vec2(0.5f, 0.6f), 0.3);
        unasked.open();
        Do(Format("wait 1\nexpect not tappable {0}", unasked.button));
        driver.MoveTo(screen * 0.5f, 0.3);
        driver.Release();
        Do(Format("tap {0}\n{1}\nwait 3", unasked.button, unasked.afterTap));
    }
}

TEST_F(GuideTest, EveryShippedStepHasItsTextAndItsFocusRecords) {
    Preset("returning");
    StartAtHome();
    for (const BuildGuideData& step : BuildGuideConfig::Instance().All()) {
        SCOPED_TRACE(step.intID);
        EXPECT_EQ(step.guideImgs.size(), step.allDesTags.size());
        EXPECT_EQ(step.GetAllDesStr().empty(), step.guideType == BuildGuideType::Detail);
        if (step.targetData.type != BuildGuideTargetType::Building) continue;
        const BuildingBase* target =
            BuildingManager::Instance().FindBuildingItem(static_cast<BuildingType>(step.targetData.id), 0);
        EXPECT_TRUE(target && target->GetBeFocusedData(BeFocusedType::Create) &&
                    target->GetBeFocusedData(BeFocusedType::LevelUp));
    }
}

} // namespace
} // namespace kelp
