#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "standins/OutsideService.h"

namespace kelp {

class StoreService;

KELP_ENUM(StoreProductType, Consumable, NonConsumable, Subscription);
KELP_ENUM(StoreStartFailure, PurchasingUnavailable);
KELP_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
          UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

/// Something the game sells.
struct StoreProduct {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    // For the stand-in; a real store has a listing of its own.
    float listPrice = 0; // US dollars
    Sprite icon;
    std::string title; // the listing's name; the sheet shows the id without one
};

/// A product that has been paid for.
struct StorePurchase {
    std::string productId;
    std::string transactionId; // the same each time this payment is delivered
    std::string receipt;       // JSON, whose "Payload" is a further JSON text with "json" and "signature"
    bool isRestored = false;   // was delivered and finished before, perhaps to another install
};

/// Who hears the store's answers.
class StoreListener {
public:
    virtual void OnInitialized(StoreService& controller) = 0;
    virtual void OnInitializeFailed(StoreStartFailure reason) = 0;
    /// Returning finishes the purchase. One that was not finished is delivered again at the next start.
    virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
    /// The purchase waits for someone's approval.
    virtual void OnDeferred(const std::string& productId) = 0;

protected:
    virtual ~StoreListener() = default;
};

/// The platform's store. The stand-in asks on a sheet of its own, and charges nothing.
class StoreService : public OutsideService<StoreService> {
public:
    static std::unique_ptr<StoreService> MakeStandIn();

    /// OnInitialized or OnInitializeFailed follows.
    virtual void Initialize(std::vector<StoreProduct> products, Ref<StoreListener> listener) = 0;
    /// ProcessPurchase or OnPurchaseFailed follows.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// In the player's currency; nothing for a product that the store does not list.
    virtual std::optional<std::string> LocalizedPrice(const std::string& productId) const = 0;
    /// Delivers what the player owns for good, and then says whether that worked.
    virtual void RestoreTransactions(std::function<void(bool)> onCompleted) = 0;
};

} // namespace kelp
