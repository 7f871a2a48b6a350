#include "core/app/App.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/pictures/Picture.h"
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

// The card is tinted a colour that nothing else on the screen has, and laid where the control is. Where the control
// is, the picture must be the same with and without the card: nothing of it shows through an icon, nor through the
// plates that the counters, the menu buttons and the goal line stand on, beside their icons and words.
TEST_F(PanelTest, ACardPassesUnderTheHomeDisplayAndUnderAnOpenScreen) {
    Start();
    driver.Play(1);
    auto& panel = Place("CommandHub/BuildZone/Panel").Get<NeedResourceInfoPanel>();
    panel.SetEnabled(false); // it stays where it is laid
    Transform& card = panel.GetPanelTran();
    card.Object().Get<Image>().color = {1, 0, 1, 1};
    const auto isSeenAt = [&](Vec2 point) {
        constexpr float PanelsPlane = 10; // in front of the panels' camera
        card.SetPosition(BuildingUICamera::Instance().Camera->ScreenToWorld({point, PanelsPlane}));
        const auto pixel = [&] {
            const Picture shot = driver.Photograph();
            return shot.pixels[size_t(shot.height - 1 - int(point.y)) * size_t(shot.width) + size_t(point.x)];
        };
        const Picture::Pixel withCard = pixel();
        card.Object().SetActive(false);
        const Picture::Pixel withoutCard = pixel();
        card.Object().SetActive(true);
        return withCard != withoutCard;
    };
    // In fractions of the object's rectangle from its bottom left.
    const auto spotOf = [](const std::string& path, Vec2 fractions) {
        const Rect box = ScreenRectOf(*Target::Path(path).Objects().at(0)->GetTransform().AsRect());
        return box.Min() + fractions * Vec2(box.width, box.height);
    };
    EXPECT_TRUE(isSeenAt(Target::Point({0.5f, 0.6f}).Position())); // on open ground
    for (const char* icon : {"TaskButton/Icon", "Hud/Crystal/Icon", "CoinBar/Icon"}) {
        SCOPED_TRACE(icon);
        EXPECT_FALSE(isSeenAt(Target::Path(icon).Position()));
    }
    for (const auto& [plate, spot] : {std::pair("TaskButton/Plate", Vec2(0.08f, 0.5f)),
                                      {"Hud/Crystal/Plate", {0.92f, 0.5f}},
                                      {"TaskLine/NextTask", {0.5f, 0.04f}}}) {
        SCOPED_TRACE(plate);
        EXPECT_FALSE(isSeenAt(spotOf(plate, spot)));
    }

    driver.Tap(Target::Path("TaskButton"));
    driver.Play(1);
    EXPECT_FALSE(isSeenAt(Target::Path("TaskDialog/Ribbon").Position()));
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
