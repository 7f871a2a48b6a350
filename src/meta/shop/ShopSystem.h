#pragma once

#include <map>

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"
#include "engine/base/Fields.h"

namespace kelp {

struct IAPItemData;

/// Which of the two rewards for purchases is meant.
KELP_ENUM(PayRewardType, Null, First, Second);

/// How often a chest row was opened by ad in its current interval.
struct ShopBuyByADData {
    KELP_FIELDS(id, adSum, passDaySum)

    int id = 0; // the catalogue row
    int adSum = 0;
    int passDaySum = 0; // changes of day that the shop has seen in this interval
};

/// The shop's saved state and rules. It has no timer: the day changes when the shop is opened, and a gift pack runs
/// out when its row asks. A catalogue row that is missing comes back as null.
class ShopSystem : public KelpSystem {
public:
    void Init() override;

    /// Whether the Mecha Bay stands.
    bool CanShowShop() const;
    /// Starts the shop's new day, if there is one by the backend's clock.
    void CheckShopDate();

    // Coins: each day the first exchange is free, and two more cost an ad.
    bool CanExchangeFree() const { return ExchangeFreeCount.Value() <= 0; }
    bool CanExchangeByAD() const { return !CanExchangeFree() && !CheckExchangeNoTimes(); }
    bool CheckExchangeNoTimes() const { return ExchangeFreeCount.Value() >= ExchangesPerDay; }
    void HandleExchangeFree() { ExchangeFreeCount.Add(1); }
    /// Seconds to the shop's next day.
    int ExchangeFreeRemainTime() const { return GetChestBuyByADRemainTime(1); }
    /// The coins that the base would earn in the row's hours away.
    static int GetExchangeFreeReward(const IAPItemData& itemData);

    // Chests opened by ad
    int GetBuyByADSum(int itemID) const;
    void HandleBuyByAD(int itemID);
    /// Changes of day between two ads; 0 for a row without an interval of its own.
    static int GetChestIntervalDay(int iapID);
    /// Seconds until the shop can have seen that many more changes of day: to the midnight that many days after the
    /// later of today and the last day that it counted, by the backend's clock.
    int GetChestBuyByADRemainTime(int intervalDay) const;
    /// Seconds until the row can be opened by ad again: to the midnight that ends the days still left of its
    /// interval, counted from the changes of day that the shop has seen.
    int GetChestBuyByADWaitTime(int itemID) const;

    // Diamond packs: the first purchase of each is doubled.
    bool IsFirstBuyDiamond(int id) const;
    void HandleBuyDiamond(int id);

    /// The one-time packs in order, then the normal ones by turns. Asking starts a normal pack's time.
    const IAPItemData* GetNextGiftPackData();
    /// Real seconds, which summer time does not stretch or shorten; 0 when no normal pack is on offer.
    int GetGiftPackNormalRemainTime() const;
    /// Raises giftPackTimeOutAction once that time is up.
    void CheckGiftPackTime();
    void HandleBuyGiftPack(const IAPItemData& pack);

    // The rewards for the first purchase, and for purchases of 9.99 in all
    bool CanClaimFirstPayReward() const;
    bool CanClaimSecondPayReward() const;
    bool CanClaimPayReward() const { return CanClaimFirstPayReward() || CanClaimSecondPayReward(); }
    bool CanShowFirstPayReward() const;
    bool CanShowSecondPayReward() const;
    bool CanShowPayReward() const { return CanShowFirstPayReward() || CanShowSecondPayReward(); }
    static const IAPItemData* GetFirstPayRewardData();
    static const IAPItemData* GetSecondPayRewardData();
    /// The reward that is on show, and its kind.
    const IAPItemData* GetPayRewardData(PayRewardType& type) const;
    /// Grants that reward. The caller has checked that it is earned.
    void HandleClaimPayReward();

    PersistenceData<std::string> LastDateStr{"ShopSystem_LastDateStr"};
    PersistenceData<std::string> ShopBuyByADStr{"ShopSystem_ShopBuyByADStr"};
    PersistenceData<std::string> BuyGiftPackOnceIDStr{"ShopSystem_BuyGiftPackOnceIDStr"};
    PersistenceData<int> NowGiftPackNormalID{"ShopSystem_NowGiftPackNormalID", 0};
    PersistenceData<std::string> NowGiftPackNormalIDBeginTime{"ShopSystem_NowGiftPackNormalIDBeginTime"};
    PersistenceData<std::string> BuyDiamondIDStr{"ShopSystem_BuyDiamondIDStr"};
    PersistenceData<int> ExchangeFreeCount{"ShopSystem_ExchangeFreeCount", 0}; // today's, free or by ad
    PersistenceData<int> ClaimFirstPayRewardCount{"ShopSystem_ClaimFirstPayRewardCount", 0};
    PersistenceData<int> ClaimSecondPayRewardCount{"ShopSystem_ClaimSecondPayRewardCount", 0};
    PersistenceData<int> OpenChestCount{"ShopSystem_OpenChestCount", 0};

    Event<> buyGiftPackAction;
    Event<> giftPackTimeOutAction;
    Event<> payRewardChangeAction;

private:
    static constexpr int ExchangesPerDay = 3;

    bool IsNewDay() const;
    void SaveBuyByAD();
    const IAPItemData* ChooseNormalGiftPack();

    std::map<int, ShopBuyByADData> shopBuyByADDatas;
    std::vector<int> buyGiftPackOnceIDs;
    std::vector<int> buyDiamondIDs;
};

} // namespace kelp
