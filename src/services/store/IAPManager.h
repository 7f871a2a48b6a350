#pragma once

#include <map>

#include "core/purchases/IAPItemData.h"
#include "core/save/PersistenceData.h"
#include "standins/store/StoreService.h"

namespace kelp {

/// Sets the store up from the catalogue, and sees that each payment yields its goods exactly once: through its
/// requester if one waits for that product, and otherwise straight from the catalogue.
class IAPManager : public Tracked, public StoreListener {
public:
    /// The message says why a purchase failed.
    using Callback = std::function<void(const std::string& productId, bool success, const std::string& message)>;

    void Init();
    /// Replaces an earlier requester.
    void SetPurchaseCompleteCallBack(const std::string& productId, Callback callback);
    /// Empty when the store has given none.
    std::string GetLocalPriceStr(const std::string& productId) const;
    void RestoreTransactions();

    static StoreProductType GetType(IAPProductType type);
    static std::string GetPurchaseFailureReasonString(PurchaseFailureReason reason);

    void OnInitialized(StoreService& controller) override;
    void OnInitializeFailed(StoreStartFailure reason) override;
    void ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override;
    void OnDeferred(const std::string& productId) override;

    StoreService* Controller = nullptr; // until the store is ready

private:
    void GetLocalPriceInfo();
    bool AddLocalPriceInfo(const std::string& productId);
    /// Empty unless someone waits for this product.
    Callback TakeRequester(const std::string& productId);
    /// False for a payment that has been noted before.
    bool NoteTransaction(const std::string& transactionId);
    static void ResolvePurchaseResult(const StorePurchase& purchase);
    static void OnRestoreCompelted(bool success);

    Callback onPurchaseComplete;
    std::string requestedProduct;
    std::map<std::string, std::string> localPriceInfos;
    PersistenceData<std::string> grantedTransactions{"IAPManager_GrantedTransactions", ""}; // the latest ones
};

/// Holds the run's IAPManager.
class IAPStoreManger {
public:
    static void Init() { myIAPManager().Init(); }
    /// While the store is not ready this fails at once, and tries to start it again.
    static void Purchase(const std::string& productId, IAPManager::Callback callback);
    static std::string GetLocalPriceStr(const std::string& productId) {
        return myIAPManager().GetLocalPriceStr(productId);
    }
    static void RestoreTransactions() { myIAPManager().RestoreTransactions(); }

    static IAPManager& myIAPManager() { return PerRun<IAPManager>(); }
};

} // namespace kelp
