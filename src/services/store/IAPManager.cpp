/*
 * Registers the catalogue's products with the store, keeps the localized prices it answers with,
 * and turns the payments it reports into goods. The store answers through the listener methods;
 * OnInitialized sets Controller, and until then purchases and restores fail at once. A new payment
 * goes to the requester waiting for that product, or else is delivered straight from the
 * catalogue, and is then reported to analytics. A saved list of transaction ids stops a payment
 * that is reported again.
 */
#include "services/store/IAPManager.h"

#include "core/app/App.h"
#include "core/purchases/IAPConfig.h"
#include "core/purchases/IAPModule.h"
#include "core/save/SavedText.h"
#include "meta/shop/ShopTill.h"
#include "services/analytics/GameEventManagers.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screens/FloatingWindow.h"

namespace kelp {
namespace {

constexpr std::size_t RememberedTransactions = 50;
constexpr const char* ReportedStore = "Google Play Store";
constexpr const char* ReportedCurrency = "USD";
constexpr const char* ReportedCategory = "Currencies";
constexpr float CentsPerDollar = 100;

void Toast(const std::string& tag) {
    FloatingWindow::Instance().Show(LocalizationManager::GetTextByTag(tag));
}

/// Does for a paid row what the screen that sold it would have done.
void GrantUnclaimed(const IAPItemData& row) {
    ShopTill::Deliver(row);
    IAPModule::CountPurchase(row.StoreId, row.PriceData);
    Toast("iap_success");
}

/// Only the removal of ads comes back: the goods that came with it were had the first time.
void Restore(const IAPItemData* row) {
    // The row is null when the catalogue does not know the product; nothing is restored then.
    if (row && row->CheckContainReward(RewardType::Good, static_cast<int>(GoodIDs::RemoveAD)))
        App::Instance().Model.SetAdRemoved();
}

std::string SignatureOf(const std::string& receipt) {
    // The payload inside the receipt is itself JSON text held in a string, so it has to be parsed
    // a second time before the signature can be read.
    const Json payload = Json::Parse(Json::Parse(receipt)["Payload"].AsString());
    if (!payload["signature"].IsString()) throw DataError("the receipt has no signature");
    return payload["signature"].AsString();
}

} // namespace

void IAPManager::Init() {
    Log::Info("IAPManager Init");
    // Once the store is ready a further call changes nothing. Before that, a call sends the
    // product list again, which is how Purchase retries a failed start.
    if (Controller) return;
    std::vector<StoreProduct> products;
    for (const IAPItemData& row : IAPConfig::Instance().All()) {
        if (row.StoreId.empty()) continue;
        Log::Info("IAPManager Init StoreId:{0},Type:{1}", row.StoreId, row.Type);
        const std::string title = row.TitleNameTag.empty() ? "" : LocalizationManager::GetTextByTag(row.TitleNameTag);
        products.push_back({row.StoreId, GetType(row.Type), row.PriceData.Price, row.Icon, title});
    }
    // The service receives this object as its listener, so the manager has to stay alive for as
    // long as the store may call back.
    StoreService::Current().Initialize(std::move(products), this);
}

StoreProductType IAPManager::GetType(IAPProductType type) {
    switch (type) {
        case IAPProductType::Subscription: return StoreProductType::Subscription;
        case IAPProductType::NonConsumable: return StoreProductType::NonConsumable;
        default: return StoreProductType::Consumable;
    }
}

void IAPManager::OnInitialized(StoreService& controller) {
    // This must be set before the prices are read, because AddLocalPriceInfo dereferences it
    // without a check.
    Controller = &controller;
    Log::Info("IAP OnInitialized");
    GetLocalPriceInfo();
}

// Controller stays null here, so the next Purchase goes through Init again.
void IAPManager::OnInitializeFailed(StoreStartFailure reason) {
    Log::Error("IAP OnInitializeFailed error:{0},.................", reason);
}

// Old prices are dropped first. The loop ends at the first product that has no price, and
// GetLocalPriceStr gives empty text for the rows behind it.
void IAPManager::GetLocalPriceInfo() {
    localPriceInfos.clear();
    for (const IAPItemData& row : IAPConfig::Instance().All())
        if (!row.StoreId.empty() && !AddLocalPriceInfo(row.StoreId))
            return Log::Info("[Exception]GetLocalPriceInfo ex:the store does not list {0}", row.StoreId);
}

bool IAPManager::AddLocalPriceInfo(const std::string& productId) {
    const std::optional<std::string> price = Controller->LocalizedPrice(productId);
    if (price) localPriceInfos[productId] = *price;
    return price.has_value();
}

std::string IAPManager::GetLocalPriceStr(const std::string& productId) const {
    const auto price = localPriceInfos.find(productId);
    return price == localPriceInfos.end() ? "" : price->second;
}

void IAPManager::SetPurchaseCompleteCallBack(const std::string& productId, Callback callback) {
    requestedProduct = productId;
    onPurchaseComplete = std::move(callback);
}

IAPManager::Callback IAPManager::TakeRequester(const std::string& productId) {
    // The exchange empties the slot as it hands the callback over, so a requester hears of one
    // result at most. If "a" is awaited and "b" arrives, the result is empty and the requester of
    // "a" goes on waiting.
    return productId == requestedProduct ? std::exchange(onPurchaseComplete, nullptr) : nullptr;
}

void IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    Log::Info("ProcessPurchase receipt:{0}", purchase.receipt);
    const IAPItemData* row = IAPConfig::Instance().FindByStoreId(purchase.productId);
    // A restored purchase leaves here, before the transaction list, the requester and the reports,
    // so it neither yields goods nor counts as a new sale.
    if (purchase.isRestored) return Restore(row);
    // The id is saved before anything is handed out; a repeat of the same payment stops at this
    // line.
    if (!NoteTransaction(purchase.transactionId)) return;
    // A requester delivers the goods itself, which is why GrantUnclaimed runs only when nobody
    // waits. That happens, for example, when a payment arrives in a later run than the one that
    // asked for it.
    if (const Callback requester = TakeRequester(purchase.productId))
        requester(purchase.productId, true, "");
    else if (row)
        GrantUnclaimed(*row);
    ResolvePurchaseResult(purchase);
}

bool IAPManager::NoteTransaction(const std::string& transactionId) {
    std::vector<std::string> granted = SavedText::ReadList<std::string>(grantedTransactions);
    if (std::ranges::count(granted, transactionId) > 0) return false;
    // The oldest id stands at the front and gives way. With 50 ids saved, the next one removes the
    // first and is appended, leaving 50 again.
    if (granted.size() >= RememberedTransactions) granted.erase(granted.begin());
    granted.push_back(transactionId);
    SavedText::WriteList(grantedTransactions, granted);
    return true;
}

// This only reports. A missing catalogue row or signature raises DataError, which is logged here,
// and the goods already handed out are not affected.
void IAPManager::ResolvePurchaseResult(const StorePurchase& purchase) {
    try {
        const IAPItemData* row = IAPConfig::Instance().FindByStoreId(purchase.productId);
        if (!row) throw DataError("the catalogue has no " + purchase.productId);
        const std::string signature = SignatureOf(purchase.receipt);
        // The reported amount is the catalogue's price, not the localized one that the player saw,
        // and so goes with the fixed currency.
        const float price = row->PriceData.Price;
        LiveOpsManager::TrackGoogleInAppPurchaseEvent(ReportedStore, ReportedCurrency, price, row->StoreId,
                                                      ReportedCategory, purchase.receipt, signature);
        GameEventsManager::NewBusinessEvent(ReportedCurrency, static_cast<int>(price * CentsPerDollar),
                                            EnumName(row->ItemType), row->StoreId, ReportedCategory, purchase.receipt,
                                            signature);
    } catch (const DataError& error) {
        Log::Info("The purchase is not reported: {0}", error.what());
    }
}

void IAPManager::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
    const std::string text = GetPurchaseFailureReasonString(reason);
    // A failure frees the slot too. If a payment for this product comes later, it finds no
    // requester and is granted from the catalogue.
    Invoke(TakeRequester(productId), productId, false, text);
    Log::Error("OnPurchaseFailed reason:{0}", text);
}

std::string IAPManager::GetPurchaseFailureReasonString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "Purchasing is not available.";
        case PurchaseFailureReason::ExistingPurchasePending: return "Existing purchase pending.";
        case PurchaseFailureReason::ProductUnavailable: return "Product is not available.";
        case PurchaseFailureReason::SignatureInvalid: return "Invalid signature.";
        case PurchaseFailureReason::UserCancelled: return "User cancelled.";
        case PurchaseFailureReason::PaymentDeclined: return "Payment was declined.";
        case PurchaseFailureReason::DuplicateTransaction: return "Duplicate transaction.";
        default: return "Unknown error.";
    }
}

// The requester is left in its slot, so it can still be served when the payment is completed later
// in the same run.
void IAPManager::OnDeferred(const std::string& productId) {
    Log::Info("Purchase deferred: {0}", productId);
}

void IAPManager::RestoreTransactions() {
    Log::Info("IAP Do RestoreTransactions");
    // Without a store the player is told of the failure at once. Otherwise the store reports the
    // outcome to the same function, while purchases marked as restored are handled in
    // ProcessPurchase.
    if (!Controller) return OnRestoreCompelted(false);
    Controller->RestoreTransactions(OnRestoreCompelted);
}

void IAPManager::OnRestoreCompelted(bool success) {
    Toast(success ? "restorate_success" : "restorate_fail");
}

void IAPStoreManger::Purchase(const std::string& productId, IAPManager::Callback callback) {
    IAPManager& manager = myIAPManager();
    // The callback is not kept in this case: it fails now, with an empty product id, and the
    // purchase does not resume by itself once the store is ready.
    if (!manager.Controller) {
        manager.Init();
        return Invoke(callback, "", false, LocalizationManager::GetTextByTag("yes_no_lose_data"));
    }
    // The requester must be in place before the purchase starts, since ProcessPurchase and
    // OnPurchaseFailed find it only through that slot.
    manager.SetPurchaseCompleteCallBack(productId, std::move(callback));
    manager.Controller->InitiatePurchase(productId);
}

} // namespace kelp
