/*
 * Takes purchases from the request, through a button on the store sheet, to the requester's
 * answer, the toast, the diamond balance and the reported events. A test launches the game first,
 * then asks for a product, then presses a button if a sheet is expected. Launching again restarts
 * the engine over the same save folder, while the recorded answers and reports belong to the
 * fixture and pile up across launches.
 */
#include <fstream>

#include "core/app/App.h"
#include "core/purchases/IAPConfig.h"
#include "core/purchases/IAPModule.h"
#include "core/save/Storage.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "services/SDKManager.h"
#include "services/store/IAPManager.h"
#include "standins/EventJournal.h"
#include "standins/StandIns.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {
namespace {

using namespace testing;

class PurchaseTest : public EngineTest {
protected:
    PurchaseTest() {
        WriteContent("tables/IAPConfig.json", R"([
          {"IntID": 1, "ItemType": "CJBX"},
          {"IntID": 2, "ItemType": "Diamond", "StoreId": "small", "Rewards": [{"Diamond": 80}], "PriceData": {"PriceType": "Cash", "Price": 0.99}},
          {"IntID": 3, "ItemType": "GiftPackOnce", "StoreId": "pack", "Rewards": [{"Diamond": 500}], "PriceData": {"PriceType": "Cash", "Price": 2.5}},
          {"IntID": 4, "ItemType": "RemoveAD", "StoreId": "no_ads", "Type": "NonConsumable",
           "Rewards": [{"RemoveAD": 1}, {"Diamond": 300}], "PriceData": {"PriceType": "Cash", "Price": 4.99}},
          {"IntID": 5, "StoreId": "gift", "PriceData": {"PriceType": "Cash", "Price": -1}}])");
    }

    // The listener is added before the bootstrap object loads, so reports sent during the start,
    // such as those of a purchase left unfinished, are recorded too.
    void Launch(const std::string& failing = "") {
        Restart();
        StandIns::SetFails(failing, true);
        EventJournal::Current().OnEntry.Subscribe({}, [this](const Json& entry) {
            const std::string call = entry["call"].AsString();
            if (call == "business" || call == "purchase") reports.push_back(entry["arguments"].Dump());
        });
        LoadObjects(R"([{"name": "Bootstrap", "BasicCheck": {}}])");
        SDKManager::InitSDK();
        Frames(5);
    }

    // The product must be in the table, since the lookup result is dereferenced. The callback only
    // notes the outcome and grants nothing, so any change in the balance comes from elsewhere.
    void Ask(const std::string& product) {
        IAPModule::Purchase(*IAPConfig::Instance().FindByStoreId(product),
                            [this, product](bool success) { answers.push_back(Format("{0} {1}", product, success)); });
    }

    void Press(const std::string& button) {
        At("StoreSheet/Sheet/" + button).Get<Button>().OnClick.Raise();
        Frames(5);
    }

    static bool IsToast(const std::string& tag) {
        return At("BasicComponent/Screens/Overlay/Toast/Label").Get<Text>().GetText() ==
               LocalizationManager::GetTextByTag(tag);
    }
    static int Diamonds() { return App::Instance().CurrencyModel.Diamond.Value(); }

    Lines answers;
    Lines reports;
};

TEST_F(PurchaseTest, APaidPurchaseAnswersItsRequesterAndIsReported) {
    Launch();
    const int diamonds = Diamonds();
    EXPECT_EQ(IAPModule::GetLocalPriceStr("pack", "?"), "$2.50");
    EXPECT_EQ(IAPModule::GetLocalPriceStr("unlisted", "?"), "?");
    Ask("pack");
    Press("Buy");
    EXPECT_THAT(answers, ElementsAre("pack True"));
    EXPECT_TRUE(IsToast("iap_success"));
    EXPECT_EQ(Diamonds(), diamonds); // granting is the requester's part
    // One purchase makes two reports: the price 2.5 appears as such in the first and as 250 in the
    // second.
    EXPECT_THAT(reports, ElementsAre(StartsWith(R"(["Google Play Store","USD",2.5,"pack","Currencies")"),
                                     StartsWith(R"(["USD",250,"GiftPackOnce","pack","Currencies")")));
    Launch();
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(PurchaseTest, EveryFailureAnswersFalseOnce) {
    // The cases are a cancelled sheet, a payment that fails after Buy, and a store that fails
    // before there is a sheet to press, hence the empty button.
    for (const auto& [failing, button] : {std::pair("", "Cancel"), {"payment", "Buy"}, {"store", ""}}) {
        answers.clear();
        Launch(failing);
        Ask("small");
        if (*button) Press(button);
        EXPECT_THAT(answers, ElementsAre("small False")) << failing;
        EXPECT_TRUE(IsToast("iap_failed")) << failing;
    }
    EXPECT_THAT(reports, IsEmpty());

    // The attempt started the store again, and a free row never needed it.
    Ask("gift");
    StandIns::SetFails("store", false);
    Frames(2);
    Ask("small");
    Press("Buy");
    EXPECT_THAT(answers, ElementsAre("small False", "gift True", "small True"));
}

TEST_F(PurchaseTest, ARequesterHearsOnlyOfItsOwnProductAndOnlyOnce) {
    Launch();
    const int diamonds = Diamonds();
    Ask("small");
    // While "small" is pending, a purchase of "pack" arrives that nobody asked for: it is granted
    // its 500 diamonds at once, but neither answered nor reported.
    IAPStoreManger::myIAPManager().ProcessPurchase({"pack", "late", "not a receipt"});
    IAPStoreManger::myIAPManager().OnPurchaseFailed("no_ads", PurchaseFailureReason::Unknown);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(Diamonds(), diamonds + 500);
    Press("Buy");
    // The request was used up by the first answer, so this second "small" is granted like "pack"
    // above: 500 + 80 = 580.
    IAPStoreManger::myIAPManager().ProcessPurchase({"small", "later", ""});
    EXPECT_THAT(answers, ElementsAre("small True"));
    EXPECT_GE(Diamonds(), diamonds + 580);
}

TEST_F(PurchaseTest, APurchaseFinishedAfterARestartIsGrantedOnce) {
    Launch();
    const int diamonds = Diamonds();
    Ask("pack");
    // No frames run after this click, so the restart comes before the requester is answered.
    At("StoreSheet/Sheet/Buy").Get<Button>().OnClick.Raise();
    const std::filesystem::path ledger = folder.Path() / "save/test_store.json";
    std::string unfinished;
    std::getline(std::ifstream(ledger), unfinished);
    // The first start grants the 500 diamonds; the second meets the same transaction and must add
    // nothing, so both passes expect the same balance and a sum of 2.5, not 5.
    for (int start = 0; start < 2; ++start) {
        std::ofstream(ledger) << unfinished; // as if the store never heard that it was finished
        Launch();
        EXPECT_EQ(Diamonds(), diamonds + 500);
        EXPECT_FLOAT_EQ(App::Instance().Model.PaySum.Value(), 2.5f);
    }
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(PurchaseTest, ARestoreGivesBackOnlyTheRemovalOfAds) {
    Launch();
    for (const char* product : {"no_ads", "small"}) {
        Ask(product);
        Press("Buy");
    }
    // The store still knows both purchases, but the game loses its own list of granted
    // transactions before the restore.
    Storage::Instance().DeleteKey("PersistenceData_System.String_IAPManager_GrantedTransactions");
    Launch("restore");
    const int diamonds = Diamonds();
    for (const bool works : {false, true}) {
        StandIns::SetFails("restore", !works);
        IAPModule::RestoreTransactions();
        Frames(2);
        EXPECT_EQ(App::Instance().Model.IsAdRemoved.Value(), works);
        EXPECT_TRUE(IsToast(works ? "restorate_success" : "restorate_fail"));
    }
    // The "no_ads" row also lists 300 diamonds, which a restore must not hand out. The four
    // reports are two for each of the two purchases, so restoring adds none.
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(reports.size(), 4u);
    EXPECT_EQ(App::Instance().Model.GetRemoveADProduct()->StoreId, "no_ads");
}

} // namespace
} // namespace kelp
