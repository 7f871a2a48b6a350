#pragma once

#include <functional>
#include <string>

namespace kelp {

struct IAPItemData;

/// Told whether the purchase went through.
using PurchaseCallback = std::function<void(bool)>;

/// A purchase back-end.
class IAP {
public:
    virtual ~IAP() = default;

    virtual void Purchase(const IAPItemData& data, PurchaseCallback onCompleted) = 0;
    /// The store's price text, or `originPrice` when it has none.
    virtual std::string GetLocalPriceStr(const std::string& productId, const std::string& originPrice) = 0;
    virtual void RestoreTransactions() = 0;
};

} // namespace kelp
