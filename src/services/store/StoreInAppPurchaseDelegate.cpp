/*
 * Puts the game's purchase interface on top of IAPStoreManger, adding a message about the outcome
 * and a fallback price.
 */
#include "services/store/StoreInAppPurchaseDelegate.h"

#include "services/store/IAPManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screens/FloatingWindow.h"

namespace kelp {

void StoreInAppPurchaseDelegate::Purchase(const IAPItemData& data, PurchaseCallback onCompleted) {
    // A negative price counts as bought without asking the store or showing a message; a price of
    // 0 still goes to the store.
    if (data.PriceData.Price < 0) return Invoke(onCompleted, true);
    IAPStoreManger::Purchase(data.StoreId, [onCompleted](const std::string&, bool success, const std::string&) {
        // The buyer is told first, then the player.
        Invoke(onCompleted, success);
        FloatingWindow::Instance().Show(LocalizationManager::GetTextByTag(success ? "iap_success" : "iap_failed"));
    });
}

std::string StoreInAppPurchaseDelegate::GetLocalPriceStr(const std::string& productId, const std::string& originPrice) {
    const std::string price = IAPStoreManger::GetLocalPriceStr(productId);
    return price.empty() ? originPrice : price;
}

void StoreInAppPurchaseDelegate::RestoreTransactions() {
    IAPStoreManger::RestoreTransactions();
}

} // namespace kelp
