/*
 * Keeps the shop's daily limits, chest intervals, gift pack rotation and purchase rewards on top
 * of saved values. Init loads the saved id lists and ad records into memory; later changes go to
 * that copy first and are then written back whole. CheckShopDate moves the day on, clearing the
 * exchanges and ageing or resetting the ad records that the chest countdowns read. For gift packs
 * and purchase rewards a query picks the row on offer, a handler records the purchase or claim,
 * and an event tells the listeners.
 */
#include "meta/shop/ShopSystem.h"

#include <cmath>

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/purchases/IAPConfig.h"
#include "core/save/SavedRange.h"
#include "core/save/SavedText.h"
#include "core/time/DayCount.h"
#include "core/time/OnlineTimeManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "home/offline/OfflineRewardSystem.h"
#include "home/records/BuildingSystem.h"

namespace kelp {

namespace {

constexpr int MinutesPerHour = 60;
constexpr int DailyChestRow = 201;
constexpr int EveryOtherDayChestRow = 202;
constexpr long SecondPayRewardCents = 999;

/// Whole cents, since a float sum of prices can fall just short of what was paid.
long CentsPaid() {
    // A sum of 9.99 held as a float is about 9.9899998, which gives 998.99998 here. A cast would
    // cut that to 998, while lround gives the 999 that the second reward asks for.
    return std::lround(App::Instance().Model.PaySum.Value() * 100.0);
}

DateTime ServerNow() {
    return OnlineTimeManager::Instance().GetNowRealTime();
}

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The list in memory and its saved cell change together. An id that is already held causes no
// write.
void Record(std::vector<int>& ids, int id, SavedText::Cell& cell) {
    if (Holds(ids, id)) return;
    ids.push_back(id);
    SavedText::WriteList(cell, ids);
}

} // namespace

// Must run before any purchase or ad is recorded: the handlers save the whole list from memory, so
// one that was not loaded would replace what was saved.
void ShopSystem::Init() {
    // Below 0, a purchase reward could be claimed again and again, and so could the day's exchanges.
    for (PersistenceData<int>* count :
         {&ExchangeFreeCount, &ClaimFirstPayRewardCount, &ClaimSecondPayRewardCount, &OpenChestCount})
        KeepWithin(*count, 0);
    buyGiftPackOnceIDs = SavedText::ReadList<int>(BuyGiftPackOnceIDStr);
    buyDiamondIDs = SavedText::ReadList<int>(BuyDiamondIDStr);
    for (const ShopBuyByADData& record : SavedText::ReadList<ShopBuyByADData>(ShopBuyByADStr))
        shopBuyByADDatas[record.id] = record;
}

bool ShopSystem::CanShowShop() const {
    return GetSystem<BuildingSystem>().IsBuilt(BuildingType::JJSD);
}

// With no saved date it is a new day whatever the clock says, so the first check stores one. After
// that no day begins while server time is unavailable.
bool ShopSystem::IsNewDay() const {
    const std::optional<DateTime> last = SavedText::ReadDate(LastDateStr);
    return !last || (OnlineTimeManager::Instance().CanUseServerTime() && DayCount::IsNewDay(last, ServerNow()));
}

void ShopSystem::CheckShopDate() {
    if (!IsNewDay()) return;
    // From the clock that it is compared with: a device on another date would get a new day at every opening.
    const bool hasServerTime = OnlineTimeManager::Instance().CanUseServerTime();
    LastDateStr.SetValue((hasServerTime ? ServerNow() : Clock::Now()).Date().ToString());
    ExchangeFreeCount.SetValue(0);
    for (auto& [id, record] : shopBuyByADDatas) {
        // Row 201 has interval 1, so 0 >= 0 resets it at each new day. Row 202 has 2: the first
        // change of day raises passDaySum from 0 to 1, the second finds 1 >= 1 and resets it.
        // Other rows have 0 and are reset at once.
        if (record.passDaySum >= GetChestIntervalDay(id) - 1)
            record = {.id = id};
        else
            ++record.passDaySum;
    }
    SaveBuyByAD();
}

int ShopSystem::GetExchangeFreeReward(const IAPItemData& itemData) {
    // The first reward's Count is read as hours here, not as coins: 2 asks for the offline
    // earnings of 120 minutes.
    const int hours = itemData.Rewards.at(0).Count;
    const int coins = OfflineRewardSystem::GetOfflineRewardByTime(hours * MinutesPerHour);
    Log::Info("GetExchangeFreeReward itemData:{0},offlineHour:{1},rewardCount:{2}", itemData.IntID, hours, coins);
    return coins;
}

int ShopSystem::GetBuyByADSum(int itemID) const {
    const auto found = shopBuyByADDatas.find(itemID);
    return found == shopBuyByADDatas.end() ? 0 : found->second.adSum;
}

void ShopSystem::HandleBuyByAD(int itemID) {
    ShopBuyByADData& record = shopBuyByADDatas[itemID];
    // A record that the lookup has just created has id 0, and Init uses the saved id as the key
    // when it loads the records again.
    record.id = itemID;
    ++record.adSum;
    SaveBuyByAD();
}

void ShopSystem::SaveBuyByAD() {
    std::vector<ShopBuyByADData> records;
    for (const auto& [id, record] : shopBuyByADDatas) records.push_back(record);
    SavedText::WriteList(ShopBuyByADStr, records);
}

int ShopSystem::GetChestIntervalDay(int iapID) {
    if (iapID == DailyChestRow) return 1;
    return iapID == EveryOtherDayChestRow ? 2 : 0;
}

int ShopSystem::GetChestBuyByADRemainTime(int intervalDay) const {
    // In real time, which on the night of a change to summer time is an hour more or less than on the clock.
    const OnlineTimeManager& clock = OnlineTimeManager::Instance();
    const DateTime nextDay = DayCount::NextDay(SavedText::ReadDate(LastDateStr), clock.GetNowRealTime());
    // On a Monday at 15:00, with no later day counted, nextDay is Tuesday 00:00. An interval of 1
    // adds no days and leaves 9 hours; an interval of 2 ends on Wednesday 00:00, after 33 hours.
    const TimeSpan midnight = nextDay.AddDays(intervalDay - 1).LocalToUnix();
    return static_cast<int>((midnight - clock.GetNowRealSinceEpoch()).TotalSeconds());
}

int ShopSystem::GetChestBuyByADWaitTime(int itemID) const {
    const auto found = shopBuyByADDatas.find(itemID);
    const int passedDays = found == shopBuyByADDatas.end() ? 0 : found->second.passDaySum;
    // Row 202 waits for the second midnight right after its ad, and for the next one once a change
    // of day has been seen (2 - 1). The lower bound of 1 gives rows without an interval the next
    // midnight too.
    return GetChestBuyByADRemainTime(std::max(1, GetChestIntervalDay(itemID) - passedDays));
}

bool ShopSystem::IsFirstBuyDiamond(int id) const {
    return !Holds(buyDiamondIDs, id);
}

void ShopSystem::HandleBuyDiamond(int id) {
    Record(buyDiamondIDs, id, BuyDiamondIDStr);
}

const IAPItemData* ShopSystem::GetNextGiftPackData() {
    const IAPConfig& catalogue = IAPConfig::Instance();
    for (const IAPItemData* pack : catalogue.FindAllGiftPackOnceDatas())
        if (!Holds(buyGiftPackOnceIDs, pack->IntID)) return pack;
    // A running pack stays on offer, so asking again neither swaps it nor restarts its time.
    if (GetGiftPackNormalRemainTime() > 0) return catalogue.GetConfigByID(NowGiftPackNormalID.Value());
    return ChooseNormalGiftPack();
}

const IAPItemData* ShopSystem::ChooseNormalGiftPack() {
    IAPConfig::Rows packs = IAPConfig::Instance().FindAllGiftPackNormalDatas();
    if (packs.empty()) return nullptr;
    if (packs.size() > 1) // a lone pack follows itself
        std::erase_if(packs, [this](const IAPItemData* pack) { return pack->IntID == NowGiftPackNormalID.Value(); });
    const IAPItemData* chosen = packs[Random::Range(0, static_cast<int>(packs.size()))];
    // The id and the begin time belong together: GetGiftPackNormalRemainTime takes the length from
    // the one and the start from the other.
    NowGiftPackNormalID.SetValue(chosen->IntID);
    NowGiftPackNormalIDBeginTime.SetValue(Clock::Now().ToString());
    return chosen;
}

int ShopSystem::GetGiftPackNormalRemainTime() const {
    const IAPItemData* pack = IAPConfig::Instance().GetConfigByID(NowGiftPackNormalID.Value());
    const std::optional<DateTime> begin = SavedText::ReadDate(NowGiftPackNormalIDBeginTime);
    if (!pack || !begin) return 0;
    // From the instant of the saved local begin, as the clock's face gains or loses an hour when summer time changes.
    const auto passed = static_cast<std::int64_t>((Clock::SinceEpoch() - begin->LocalToUnix()).TotalSeconds());
    // With a ValidTime of 3600, 600 seconds passed leave 3000, and 4000 passed give -400, which
    // becomes 0.
    return std::max(0, SaturateToInt(pack->ValidTime - passed));
}

void ShopSystem::CheckGiftPackTime() {
    // Raised at each call while the time is 0, which includes the time before any normal pack was
    // chosen.
    if (GetGiftPackNormalRemainTime() <= 0) giftPackTimeOutAction.Raise();
}

void ShopSystem::HandleBuyGiftPack(const IAPItemData& pack) {
    if (pack.ItemType == ShopItemType::GiftPackOnce)
        Record(buyGiftPackOnceIDs, pack.IntID, BuyGiftPackOnceIDStr);
    else
        ChooseNormalGiftPack();
    // Raised last, so a listener that asks for the next pack finds the purchase recorded or the
    // new normal pack chosen.
    buyGiftPackAction.Raise();
}

bool ShopSystem::CanClaimFirstPayReward() const {
    return CentsPaid() > 0 && ClaimFirstPayRewardCount.Value() <= 0;
}

bool ShopSystem::CanClaimSecondPayReward() const {
    return CentsPaid() >= SecondPayRewardCents && ClaimSecondPayRewardCount.Value() <= 0;
}

// Asks for no payment, unlike CanClaimFirstPayReward, so the reward is on show before it is
// earned.
bool ShopSystem::CanShowFirstPayReward() const {
    return CanShowShop() && ClaimFirstPayRewardCount.Value() <= 0;
}

bool ShopSystem::CanShowSecondPayReward() const {
    return CanShowShop() && ClaimFirstPayRewardCount.Value() > 0 && ClaimSecondPayRewardCount.Value() <= 0;
}

const IAPItemData* ShopSystem::GetFirstPayRewardData() {
    return IAPConfig::Instance().FindFirstPayRewardData();
}

const IAPItemData* ShopSystem::GetSecondPayRewardData() {
    return IAPConfig::Instance().FindSecondPayRewardData();
}

const IAPItemData* ShopSystem::GetPayRewardData(PayRewardType& type) const {
    type = PayRewardType::Null;
    if (!CanShowPayReward()) return nullptr;
    const bool isFirst = CanShowFirstPayReward();
    const IAPItemData* row = isFirst ? GetFirstPayRewardData() : GetSecondPayRewardData();
    if (row) type = isFirst ? PayRewardType::First : PayRewardType::Second;
    return row;
}

void ShopSystem::HandleClaimPayReward() {
    PayRewardType type{};
    // The row and its kind are fetched before the claim is counted, because counting the first
    // claim makes GetPayRewardData answer with the second reward.
    const IAPItemData* row = GetPayRewardData(type);
    if (!row) return;
    if (type == PayRewardType::Second) {
        ClaimSecondPayRewardCount.Add(1);
        StaticModule::SecondPayRewardClaim();
    } else {
        ClaimFirstPayRewardCount.Add(1);
        StaticModule::FirstPayRewardClaim();
    }
    for (const RewardData& reward : row->Rewards)
        RewardClaimHandle::ClaimReward(reward, GetRewardWay::FirstPayReward, false, true);
    payRewardChangeAction.Raise();
}

} // namespace kelp
