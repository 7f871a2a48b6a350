/*
 * Visits the goals, the tasks and the shop in turn, and taps their claim and chest buttons until
 * none is left or a limit is reached. A visit that opens a screen ends with ReturnToBase, so that
 * the next one finds its button on the home display. Between taps ReturnTo clears away whatever
 * the last one has opened on top.
 */
#include "autoplay/Collector.h"

#include "core/app/App.h"
#include "core/purchases/IAPConfig.h"
#include "meta/shop/ShopSystem.h"
#include "meta/tasks/TaskSystem.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

// Bounds the tapping loops, so that a button that changes nothing cannot hold them forever.
constexpr int MostTaps = 40;
constexpr int GoldenChestID = 202; // in the catalogue

/// The button of a chest that can be opened, or nothing. Diamonds are saved up for golden chests.
std::string ChestToOpen() {
    const AppCurrencyModel& wallet = App::Instance().CurrencyModel;
    // The golden chest gets its turn only when no silver key is left.
    if (wallet.SilverKey.Value() > 0) return "ShopDialog/Silver/Buy";
    const auto price = IAPConfig::Instance().GetConfigByID(GoldenChestID)->PriceData.Price;
    return wallet.GoldenKey.Value() > 0 || wallet.Diamond.Value() >= price ? "ShopDialog/Golden/Buy" : "";
}

} // namespace

void Collector::Collect() {
    ClaimGoals();
    ClaimTasks();
    VisitShop();
}

void Collector::ClaimGoals() {
    if (TapFirst("NextTask")) ClaimAllOn("NewPlayerTaskDialog");
    // Runs even if nothing was tapped; it ends at once when the rover can already be steered.
    hand.ReturnToBase();
}

void Collector::ClaimTasks() {
    if (!GetSystem<TaskSystem>().CanClaimTask() || !TapFirst("TaskButton")) return;
    for (const char* tab : {"DailyTab", "WeeklyTab", "AchievementTab"})
        if (hand.Tap(tab)) ClaimAllOn("TaskDialog");
    hand.ReturnToBase();
}

void Collector::VisitShop() {
    const ShopSystem& shop = GetSystem<ShopSystem>();
    if (!shop.CanShowShop() || (!shop.CanExchangeFree() && ChestToOpen().empty()) || !hand.Tap("ShopButton")) return;
    // The chest is chosen anew in each round, because opening one uses up a key or diamonds. Two
    // silver keys and nothing else give two rounds, if both taps work.
    for (int taps = 0; taps < MostTaps && ReturnTo("ShopDialog") && !ChestToOpen().empty(); ++taps)
        TapFirst(ChestToOpen());
    if (shop.CanExchangeFree()) TapFirst("ShopDialog/CoinEntry/Free");
    hand.ReturnToBase();
}

void Collector::ClaimAllOn(const std::string& screen) {
    // The tap in the condition does the claiming, so the loop also ends when no claim button can
    // be tapped.
    for (int taps = 0; taps < MostTaps && ReturnTo(screen) && TapFirst(screen + "/Claim");) ++taps;
}

bool Collector::ReturnTo(const std::string& screen) {
    const std::vector<Ref<Dialog>>& open = DialogManager::Instance().ListActiveDialog;
    for (int taps = 0; taps < MostTaps && !open.empty(); ++taps) {
        // The last dialog in the list counts as the top one; anything else there is answered until
        // the wanted screen is last.
        if (open.back()->Object().Name() == screen) return true;
        hand.AnswerScreen();
    }
    return false;
}

bool Collector::TapFirst(const std::string& path) {
    const std::vector<SceneObject*> controls = Target::Path(path).Objects();
    return !controls.empty() && hand.Tap(*controls.front());
}

} // namespace kelp
