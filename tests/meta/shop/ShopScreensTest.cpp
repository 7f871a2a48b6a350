/*
 * Drives the shop's screens as a player would, at home and in the middle of a fight, and checks
 * the saved currencies, the bag, the sounds and the state of the game afterwards. Purchases for
 * cash go through a recording store, whose Finish call settles them. The fight tests make sure
 * that a visit to the shop leads back to the dialog it was opened from.
 */
#include <fstream>

#include "core/purchases/IAPConfig.h"
#include "engine/audio/Speaker.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "fight/equipment/EquipSystem.h"
#include "meta/shop/offers/FirstPayRewardDialog.h"
#include "meta/shop/offers/GiftPackDialog.h"
#include "meta/shop/offers/RemoveADDialog.h"
#include "meta/shop/screens/ShopDialog.h"
#include "meta/shop/screens/ShopEntry.h"
#include "support/FightScreenTest.h"
#include "support/PlayTest.h"

namespace kelp {
namespace {

class ShopScreensTest : public PlayTest {
protected:
    // The preset is laid down before the test's body, which may add its own values and must then
    // start the game itself.
    ShopScreensTest() { Preset("mid"); }

    static std::size_t BagSize() { return GetSystem<EquipSystem>().GetSortEquipsInBag().size(); }
};

TEST_F(ShopScreensTest, APaidChestGivesItsPiecesOnceWhateverBecomesOfTheAnimation) {
    // Enough for two chests at 60 diamonds each, with 60 left over for the check at the end.
    Do("preset int:AppCurrencyModel_Diamond 180");
    StartAtHome();
    const std::size_t before = BagSize();
    // The game quits before the Ok button has come up, so the piece can only be there after the
    // new start if it was given at the purchase and not after the animation.
    Do("tap ShopButton\ntap Silver/Buy\nwait 0.2\nexpect hidden ShopChestDialog/Ok\nquit");
    StartAtHome();
    EXPECT_EQ(BagSize(), before + 1);

    Do("tap ShopButton\ntap Silver/Buy");
    // The second interruption leaves the scene instead of the program while the chest is still
    // opening.
    App::Instance().EnterGame();
    Do("wait 4\nexpect saved int:AppCurrencyModel_Diamond == 60");
    EXPECT_EQ(BagSize(), before + 2);
}

TEST_F(ShopScreensTest, AChestRattlesAndThenPopsOpen) {
    StartAtHome();
    Do("tap ShopButton\ntap Silver/Buy");
    EXPECT_EQ(Speaker::Current().TimesPlayed("ui/chest_rattle"), 1);
    EXPECT_EQ(Speaker::Current().TimesPlayed("ui/chest_open"), 0);
    Do("wait until visible ShopChestDialog/Ok");
    EXPECT_EQ(Speaker::Current().TimesPlayed("ui/chest_open"), 1);
}

TEST_F(ShopScreensTest, OffersWithoutTheirRowsStayClosedAndTheShopStillOpens) {
    const TemporaryFolder content;
    std::filesystem::create_directory(content.Path() / "tables");
    // The stream is a temporary: it closes at the end of the statement, so the empty table is
    // fully written before the folder is added.
    std::ofstream(content.Path() / "tables/IAPConfig.json") << "[]";
    driver.AddContent(content.Path());
    StartAtHome();
    GetDialog<GiftPackDialog>().Show();
    GetDialog<FirstPayRewardDialog>().Show();
    GetDialog<RemoveADDialog>().Activate();
    EXPECT_FALSE(DialogManager::Instance().HaveActiveDialog());
    Do("tap ShopButton\nwait 2\nexpect hidden ShopDialog/GiftPack\nexpect hidden Silver/Buy\ntap ShopDialog/Close");
}

TEST_F(ShopScreensTest, TheGeneralRowSellsForCashOrDiamonds) {
    StartAtHome();
    RecordingStore& store = RecordingStore::Install();
    Transform& canvas = GetDialog<ShopDialog>().FixedGetCanvas().GetTransform();
    // Placed under the canvas of the shop dialog, so that the entry shows up with it and can be
    // tapped by name.
    ShopEntry& entry = Instantiate(Templates::Get("meta/shop/ShopEntry").Get<ShopEntry>(), &canvas);
    GetDialog<ShopDialog>().Show();

    entry.Refresh(*IAPConfig::Instance().GetConfigByID(102)); // 4 coins for 90 diamonds
    Do("tap ShopEntry/Exchange\nexpect saved int:AppCurrencyModel_Diamond == 60");
    entry.Refresh(*IAPConfig::Instance().GetConfigByID(301));
    Do("tap ShopEntry/Buy");
    // The balance goes from 60 to 140 with the 80 diamonds of this purchase; the second exchange
    // for 90 then leaves the 50 expected below.
    store.Finish(true);
    entry.Refresh(*IAPConfig::Instance().GetConfigByID(102));
    Do(R"(tap ShopEntry/Exchange
          expect saved int:AppCurrencyModel_Diamond == 50
          expect saved int:AppCurrencyModel_Coin == 1284)");
}

using ShopInFightTest = FightScreenTest;

TEST_F(ShopInFightTest, TheReliveOfferWaitsWhileDiamondsAreBought) {
    Do("preset bool:ADSystem_UnlockAutoAD true");
    Fight(8);
    RecordingStore& store = RecordingStore::Install();
    Do("fight standing");
    const GameState before = State();
    // The 12 seconds in the shop are as long as the next test allows the relive countdown to run
    // out, so a countdown that went on behind the shop would have ended the fight.
    Do("tap GameReliveDialog/ByDiamonds\nwait 12\nscroll to DiamondEntry[1]/Buy\ntap DiamondEntry[1]/Buy");
    store.Finish(true);
    Do("tap ShopDialog/Close\nwait 0.5");
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(ads->IsBannerShowing());
    // Coming back from the shop does not relive by itself. The offer has to be taken again, now
    // with enough diamonds.
    Do("tap GameReliveDialog/ByDiamonds\nwait 0.5\nexpect saved int:AppCurrencyModel_Diamond == 60");
    EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(ShopInFightTest, TheReliveCountdownGoesOnAfterTheShop) {
    Fight(8);
    Do(R"(fight standing
          tap GameReliveDialog/ByDiamonds
          tap ShopDialog/Close
          wait until visible GameFailDialog/Continue within 12)");
}

TEST_F(ShopInFightTest, ARedrawWithoutCoinsLeadsToTheShopAndBackToTheCards) {
    Fight(8);
    Wallet().Coin.SetValue(0);
    Do(R"(fight until visible UpgradeDialog/RedrawByCoins
          tap UpgradeDialog/RedrawByCoins
          tap ShopDialog/Close
          wait 0.5)");
    // Closing the shop must not set the fight going, as a card is still to be chosen.
    EXPECT_EQ(State(), GameState::Pausing);
    Do("tap UpgradeDialog/Card[1]\nwait 1");
    EXPECT_EQ(State(), GameState::Playing);
}

} // namespace
} // namespace kelp
