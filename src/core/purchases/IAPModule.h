#pragma once

#include "core/purchases/IAP.h"
#include "engine/base/Event.h"

namespace kelp {

struct IAPPriceData;

/// The game's one way to store purchases: reports them and keeps the sum paid. The caller grants the goods.
class IAPModule {
public:
    /// The callback may come frames later, and runs before the bookkeeping.
    static void Purchase(const IAPItemData& data, PurchaseCallback onCompleted);
    /// The store's price text, or `originPrice` when it has none.
    static std::string GetLocalPriceStr(const std::string& productId, const std::string& originPrice);
    static void RestoreTransactions();
    /// The bookkeeping of a purchase that went through; Purchase does it by itself.
    static void CountPurchase(const std::string& storeId, const IAPPriceData& price);
    /// Adds to the US dollars paid so far.
    static void PaySum(float price);
    /// Raised for a purchase paid in cash, once it is added to the sum and reported.
    static Event<>& OnPurchasePaid();
};

} // namespace kelp
