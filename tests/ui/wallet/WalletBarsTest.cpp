/*
 * Checks the gem, coin and battery bars against the records behind them. A change to a record
 * starts icons flying or alters the number at once, and the tests read texts, active objects and
 * sound counts from the scene. They step time by hand, because a credit shows up only after its
 * flight.
 */
#include "core/app/App.h"
#include "engine/audio/Speaker.h"
#include "engine/canvas/Text.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "home/records/BuildingSystem.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

class WalletBarsTest : public EngineTest {
protected:
    WalletBarsTest() {
        Instantiate(Templates::Get("BasicComponent")); // the flights, their pools and the sounds
        Spawn(R"({"name": "Hud", "layer": 5, "Canvas": {}, "children": [
            {"use": "ui/wallet/GemBar", "name": "Gems"}, {"use": "ui/wallet/CoinBar", "name": "Coins"},
            {"use": "ui/wallet/BatteryBar", "name": "Lives"}]})");
    }

    static std::string Shown(const std::string& bar) { return At("Hud/" + bar + "/Number").Get<Text>().GetText(); }
    static bool HasAdd(const std::string& bar) { return At("Hud/" + bar + "/Add").IsActiveSelf(); }
    // Inactive icons stay among the children, so only the active ones count as flying.
    static int Flying() {
        return static_cast<int>(
            std::ranges::count_if(At("BasicComponent/Screens/Flights/Icons").GetTransform().Children(),
                                  [](const Transform* icon) { return icon->Object().IsActiveSelf(); }));
    }
    static int CoinSounds() { return Speaker::Current().TimesPlayed("ui/coin"); }

    PersistenceData<int>& gems = App::Instance().CurrencyModel.Gem;
};

TEST_F(WalletBarsTest, ACreditCountsOnlyOnceItsIconsHaveLandedAndASpendShowsAtOnce) {
    gems.Add(5);
    EXPECT_EQ(Flying(), 5);
    Play(1.2); // five icons leave 0.01 s apart, and each is 1.3 s on its way
    EXPECT_EQ(Shown("Gems"), "0");
    // The last of the five leaves at 0.04 s and lands at about 1.34 s; by 2.7 s all are down.
    Play(1.5);
    EXPECT_EQ(Shown("Gems"), "5");
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(CoinSounds(), 1);

    // The number of icons stops at 20 however large the credit is.
    gems.Add(350);
    EXPECT_EQ(Flying(), 20);
    Play(3);
    EXPECT_EQ(Shown("Gems"), "355");

    // A spend sends no icons and plays no coin sound, so the count stays at one for each of the
    // two credits.
    gems.Add(-300);
    EXPECT_EQ(Shown("Gems"), "55");
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(CoinSounds(), 2);
}

TEST_F(WalletBarsTest, AddButtonsFollowTheShopAndTheLives) {
    EXPECT_FALSE(HasAdd("Coins"));
    EXPECT_TRUE(HasAdd("Gems"));
    GetSystem<BuildingSystem>().AddBuilding({.type = BuildingType::JJSD, .level = 0, .levelMax = 1});
    GetSystem<BuildingSystem>().BuildingLevelUp(BuildingType::JJSD, 0, 1);
    EXPECT_TRUE(HasAdd("Coins"));

    Frames();
    PersistenceData<int>& lives = GetSystem<JiJiaLifeSystem>().LifeCount;
    EXPECT_EQ(Shown("Lives"), "Full");
    EXPECT_FALSE(HasAdd("Lives"));
    // 140 after losing 10 puts the full count at 150. The 30 added below go past it, and the bar
    // says Full instead of a number.
    lives.Add(-10);
    EXPECT_EQ(Shown("Lives"), "140");
    EXPECT_TRUE(HasAdd("Lives"));
    lives.Add(30);
    Play(3);
    EXPECT_EQ(Shown("Lives"), "Full");
    EXPECT_FALSE(HasAdd("Lives"));
}

} // namespace
} // namespace kelp
