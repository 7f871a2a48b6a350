#include "core/app/App.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "home/cameras/GameCamera.h"
#include "home/panels/NeedResourceInfoPanel.h"
#include "home/panels/ResourceInfoItem.h"
#include "support/HomeSceneTest.h"

namespace kelp {

namespace {

using enum GoodIDs;
using PanelTest = HomeSceneTest;

TEST_F(PanelTest, ANeedPanelFitsItsEntriesAndFollowsItsPoint) {
    Start();
    auto& panel = Place("CommandHub/BuildZone/Panel").Get<NeedResourceInfoPanel>();
    Transform& point = Place("CommandHub/BuildZone/Point").GetTransform();
    const auto shownAfter = [&](const std::vector<ResourceInfoData>& entries) {
        panel.RefreshResourceData(entries, point);
        return std::pair<int, float>(panel.Object().FindAllInChildren<NeedResourceItem>().size(),
                                     panel.GetPanelTran().GetRect().Size().x);
    };
    const float widthOfTwo = panel.FindHeightData(2)->panelSize.x;
    EXPECT_EQ(shownAfter({{YeKe, 1}, {GangCai, 2}, {Money, 3}}), std::pair(3, panel.FindHeightData(3)->panelSize.x));
    EXPECT_EQ(shownAfter({{YeKe, 1}, {GangCai, 2}}), std::pair(2, widthOfTwo));
    EXPECT_EQ(shownAfter({}), std::pair(2, widthOfTwo));
    EXPECT_EQ(shownAfter(std::vector<ResourceInfoData>(9, {YeKe, 1})), std::pair(4, widthOfTwo));

    point.SetPosition({2, 0, 1});
    driver.Step(2);
    const Vec2 seen = BuildingUICamera::Instance().Camera->WorldToScreen(panel.GetPanelTran().Position());
    EXPECT_LT(Distance(seen, Vec2(GameCamera::Instance().Camera->WorldToScreen(point.Position()))), 0.1f);
}

using CounterTest = EngineTest;

TEST_F(CounterTest, TheGearsCounterShowsOnceTheBayStandsAndFollowsTheWallet) {
    SceneObject& counter = Spawn(R"({"rect": {}, "Text": {}, "ResourcZhuangBeiMoneyInfoItem": {"textCount": "."}})");
    counter.Get<ResourceInfoItem>().Refresh();
    EXPECT_FALSE(counter.IsActiveSelf());

    App::Instance().CurrencyModel.ZhuangBeiMoney.SetValue(999);
    GetSystem<BuildingSystem>().AddBuilding({.type = BuildingType::JJSD, .level = 1});
    counter.Get<ResourceInfoItem>().Refresh();
    EXPECT_EQ(counter.Get<Text>().GetText(), "999");
    App::Instance().CurrencyModel.ZhuangBeiMoney.SetValue(12345);
    EXPECT_EQ(counter.Get<Text>().GetText(), "12.3K");
}

} // namespace

} // namespace kelp
