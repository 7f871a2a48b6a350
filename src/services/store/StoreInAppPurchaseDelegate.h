#pragma once

#include "core/purchases/IAP.h"

namespace kelp {

/// The game's purchase back-end: buys at the store, and tells the player how it went.
class StoreInAppPurchaseDelegate : public IAP {
public:
    void Purchase(const IAPItemData& data, PurchaseCallback onCompleted) override;
    std::string GetLocalPriceStr(const std::string& productId, const std::string& originPrice) override;
    void RestoreTransactions() override;
};

} // namespace kelp
