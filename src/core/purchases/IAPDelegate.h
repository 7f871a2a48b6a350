#pragma once

#include <memory>

#include "core/app/Needs.h"
#include "core/purchases/IAP.h"

namespace kelp {

/// What the purchases ask of the services.
struct PurchaseNeeds {
    /// The game's store back-end, made on first use unless a test or tool has installed its own.
    Need<std::unique_ptr<IAP>()> backEnd{"PurchaseNeeds.backEnd"};
};

/// Holds the run's purchase back-end, made on first use, and forwards to it.
class IAPDelegate {
public:
    /// For tests and tools: takes the place of the game's back-end.
    static void Install(std::unique_ptr<IAP> backEnd);

    static void Purchase(const IAPItemData& data, PurchaseCallback onCompleted) {
        Delegate().Purchase(data, std::move(onCompleted));
    }
    static std::string GetLocalPriceStr(const std::string& productId, const std::string& originPrice) {
        return Delegate().GetLocalPriceStr(productId, originPrice);
    }
    static void RestoreTransactions() { Delegate().RestoreTransactions(); }

private:
    static IAP& Delegate();
};

} // namespace kelp
