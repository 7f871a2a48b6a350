/*
 * Decides when the rating prompt may appear and keeps the records behind that decision. A shown
 * prompt raises today's count and notes the time, and both feed the next check. Counts and the
 * store flag live in Storage; the counts have the date in their keys, so nothing needs resetting
 * at midnight.
 */
#include "services/rating/RatingSystem.h"

#include "core/app/App.h"
#include "core/save/Storage.h"
#include "core/time/DataFormater.h"
#include "engine/base/Strings.h"
#include "services/rating/RatingDialogs.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

constexpr const char* HasGotoTheMarketKey = "HasGotoTheMarketKey";
constexpr int LeastSecondsBetweenPrompts = 300;
constexpr int LastLevelWithoutPrompt = 3;

std::string Today() {
    return ReplaceAll(Clock::Today().ToDateString(), "-", "_");
}
// Only the place of the date separates this key from the one for passed levels; written alike, the
// two counts would merge.
std::string PromptsKey() {
    return "DailyPassLevelKey_" + Today();
}
std::string PassedLevelsKey() {
    return Today() + "_DailyPassLevelKey";
}

} // namespace

void RatingModel::SetCurrentRatingStar(int star) {
    _curRatingStar = star;
    // Raised after the value is stored, so a handler that reads the model sees the new number.
    // Setting the same number again raises it too.
    OnRatingStarChanged.Raise(star);
}

int RatingModel::GetToLastShowTime() const {
    // Before the first prompt LastShowTimestamp is 0, so the result is the whole Unix time and
    // passes the 300-second test.
    return DataFormater::NowTimeStamp() - LastShowTimestamp;
}

bool RatingSystem::CanShowRatingNow() const {
    return !HasGotoTheMarket() && Model.GetToLastShowTime() >= LeastSecondsBetweenPrompts &&
           GetTodayShowDialogTime() <= 0 && App::Instance().Model.GetUnlockLevel().Value() > LastLevelWithoutPrompt;
}

void RatingSystem::CheckAndShowRating() {
    if (!CanShowRatingNow()) return;
    GetDialog<RatingStarDialog>().ActivateUnasked(); // as the home base starts
    PlusShowRatingDialogTime();
    Model.LastShowTimestamp = DataFormater::NowTimeStamp();
}

bool RatingSystem::HasGotoTheMarket() const {
    return Storage::Instance().GetBool(HasGotoTheMarketKey);
}
void RatingSystem::SetHasGotoTheMarket() {
    Storage::Instance().SetBool(HasGotoTheMarketKey, true);
}

int RatingSystem::GetTodayShowDialogTime() const {
    return Storage::Instance().GetInt(PromptsKey());
}
void RatingSystem::PlusShowRatingDialogTime() {
    Storage::Instance().SetInt(PromptsKey(), GetTodayShowDialogTime() + 1);
}
int RatingSystem::GetDailyPassLevels() const {
    return Storage::Instance().GetInt(PassedLevelsKey());
}
void RatingSystem::AddDailyPassLevel() {
    Storage::Instance().SetInt(PassedLevelsKey(), GetDailyPassLevels() + 1);
}

} // namespace kelp
