/*
 * Answers the ads and the store in place of a person, by tapping their buttons through scripts.
 * The watch and pay verbs offer this to script lines, and both work on whatever screen is up at
 * that moment.
 */
#include "pilots/Customer.h"

#include "drive/Script.h"
#include "engine/scene/Scene.h"
#include "meta/shop/offers/RemoveADDialog.h"
#include "services/ads/ADNoticeDialog.h"
#include "standins/ads/TestAdScreens.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

constexpr double LongestAdWait = 20; // seconds: the wait for a rewarded ad to load, and its countdown
// Tap plays these frames after each tap, so that the next check sees the answer and not the screen
// just left.
constexpr int AnswerFrames = 2;      // a stand-in answers on a later frame

bool IsAdBreak() {
    return DialogManager::Instance().IsActive<ADNoticeDialog>();
}

} // namespace

void Customer::WatchAd() {
    Script(driver).Run(Format("wait until visible TestAd/Close within {0}", LongestAdWait));
    Tap("TestAd/Close");
}

// Gets through an ad break whichever way it goes, and returns false without touching anything if
// none is up. It waits until the notice has gone or offers its reward, then watches the ad, claims
// the reward and closes the offer to remove ads. Each of these is checked anew, because the tap
// before may have opened or closed it.
bool Customer::PassAdBreak() {
    // A card counts as an ad to be watched only while the game's time stands still.
    const auto isAdUp = [] { return Time::Scale() == 0 && !Scene::Current().FindAll<TestAdCard>().empty(); };
    const auto isRewardUp = [this] { return Script(driver).Observe(Words("visible ADNoticeDialog/Claim")).holds; };
    if (!IsAdBreak() && !isAdUp()) return false;
    driver.PlayUntil([&] { return !IsAdBreak() || isRewardUp(); }, LongestAdWait);
    if (isAdUp()) WatchAd();
    if (IsAdBreak()) Tap("ADNoticeDialog/Claim");
    if (DialogManager::Instance().IsActive<RemoveADDialog>()) Tap("RemoveADDialog/Close");
    return true;
}

void Customer::AnswerStore(bool buys) {
    Tap(buys ? "StoreSheet/Buy" : "StoreSheet/Cancel");
}

void Customer::Tap(const std::string& path) {
    Script(driver).Run("tap " + path);
    driver.Step(AnswerFrames);
}

KELP_VERB(watch, "ad, or ad if any") {
    if (!words.TakeIf("ad")) throw std::invalid_argument("expected ad");
    if (words.TakeIf("if") && words.TakeIf("any"))
        Customer(driver).PassAdBreak();
    else
        Customer(driver).WatchAd();
}

// Without a word it buys; with "not" it cancels.
KELP_VERB(pay, "nothing, or not") {
    Customer(driver).AnswerStore(!words.TakeIf("not"));
}

} // namespace kelp
