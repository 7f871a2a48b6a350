#pragma once

#include "core/config/VDebug.h"
#include "core/purchases/IAP.h"

namespace kelp {

/// A back-end for development: every purchase succeeds at once.
class EditorIAPDelegate : public IAP {
public:
    void Purchase(const IAPItemData&, PurchaseCallback onCompleted) override { onCompleted(true); }
    std::string GetLocalPriceStr(const std::string&, const std::string& originPrice) override { return originPrice; }
    void RestoreTransactions() override { VDebug::Log("Do Restore transaction in Editor"); }
};

} // namespace kelp
