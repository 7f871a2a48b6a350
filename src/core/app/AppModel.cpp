/*
 * Opens the saved level cells, works out the install's age, finds the ad-removal product and
 * counts launches on the first day. The first-start timestamp, read in the constructor, feeds both
 * age methods, and the delayed count asks GetNewPlayerDay whether it applies.
 */
#include "core/app/AppModel.h"

#include "core/ads/ADMudule.h"
#include "core/analytics/StaticModule.h"
#include "core/config/VDebug.h"
#include "core/goods/GoodsConfig.h"
#include "core/purchases/IAPConfig.h"
#include "core/save/PlayerDataStorage.h"
#include "core/time/DataFormater.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/scene/Routine.h"

namespace kelp {
namespace {

constexpr int FirstLevel = 1;
constexpr float NewPlayerCheckDelay = 2; // seconds

} // namespace

AppModel::AppModel() : FirstStartGameTimestamp(PlayerDataStorage::GetFirstStartGameTimestamp()) {
    constexpr GameActivityType type = GameActivityType::Normal;
    // Normal alone gets an entry in the two maps, which is why the getters throw for other types;
    // a new type has to be opened here.
    unlockLevels[type].Open(Format("AppModel_UnlockLevel_{0}", type), FirstLevel);
    currentLevels[type].Open(Format("AppModel_CurrentLevel_{0}", type), FirstLevel);
    After(this, Wait::RealSeconds(NewPlayerCheckDelay), [this] { CountNewPlayerOpen(); });
}

// Both sides are cut to dates first: after a start at 23:00 this gives 1 at 01:00, where
// GetCurrentDay gives about 0.08.
double AppModel::GetNewPlayerDay() const {
    return (Clock::Today() - DataFormater::ConvertTimeStampToDateTime(FirstStartGameTimestamp).Date()).TotalDays();
}

double AppModel::GetCurrentDay() const {
    return (Clock::Now() - DataFormater::ConvertTimeStampToDateTime(FirstStartGameTimestamp)).TotalDays();
}

const IAPItemData* AppModel::GetRemoveADProduct() const {
    for (const IAPItemData& row : IAPConfig::Instance().All()) {
        // Rewards[0] is read next, so a row without rewards must be passed over first.
        if (row.Rewards.empty()) continue;
        const GoodsData* goods = GoodsConfig::Instance().GetConfigByID(static_cast<int>(row.Rewards[0].Goods()));
        if (goods && goods->Type == GoodType::RemoveAD) return &row;
    }
    VDebug::Log("Not found RemoveAD product.");
    return nullptr;
}

void AppModel::SetAdRemoved() {
    IsAdRemoved.SetValue(true);
    ADMudule::HideBanner();
}

void AppModel::CountNewPlayerOpen() {
    if (GetNewPlayerDay() > 0) return;
    // Added before it is read, so the first launch reports 1 and not 0.
    NewPlayerOpenAppCount.Add(1);
    StaticModule::NewPlayerOpenApp(NewPlayerOpenAppCount.Value());
    StaticModule::NewPlayer();
}

} // namespace kelp
