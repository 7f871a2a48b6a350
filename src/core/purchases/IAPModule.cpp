/*
 * Hands store calls to IAPDelegate and books each purchase that went through. The answer from the
 * store first reaches the caller's callback, then the price decides: a paid one goes into the
 * saved sum, the report and the event, while the rest is only reported as free.
 */
#include "core/purchases/IAPModule.h"

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/config/VDebug.h"
#include "core/purchases/IAPDelegate.h"
#include "core/purchases/IAPItemData.h"
#include "engine/base/RunState.h"

namespace kelp {
namespace {

struct PurchaseEvents {
    Event<> paid;
};

} // namespace

void IAPModule::CountPurchase(const std::string& storeId, const IAPPriceData& price) {
    // A row priced in goods or by an ad is free here too: Cash at 4.99 is paid, Cash at 0 or -1 is
    // not.
    const bool isPaid = price.PriceType == IAPPriceType::Cash && price.Price > 0;
    if (!isPaid) return StaticModule::InAppPurchaseFreeItemSuccess(storeId);
    // The sum grows first, so a listener of the event that reads it finds this purchase included.
    PaySum(price.Price);
    StaticModule::InAppPurchaseSuccess(storeId);
    OnPurchasePaid().Raise();
}

void IAPModule::Purchase(const IAPItemData& data, PurchaseCallback onCompleted) {
    VDebug::Log(data.StoreId);
    StaticModule::ClickInAppPurchaseButton(data.StoreId);
    // Id and price are captured as copies, because the answer may come after `data` is gone.
    IAPDelegate::Purchase(data, [storeId = data.StoreId, price = data.PriceData, onCompleted](bool isSuccess) {
        Invoke(onCompleted, isSuccess);
        if (isSuccess) CountPurchase(storeId, price);
    });
}

std::string IAPModule::GetLocalPriceStr(const std::string& productId, const std::string& originPrice) {
    return IAPDelegate::GetLocalPriceStr(productId, originPrice);
}

void IAPModule::RestoreTransactions() {
    IAPDelegate::RestoreTransactions();
}

void IAPModule::PaySum(float price) {
    PersistenceData<float>& sum = App::Instance().Model.PaySum;
    sum.SetValue(sum.Value() + price);
}

Event<>& IAPModule::OnPurchasePaid() {
    return PerRun<PurchaseEvents>().paid;
}

} // namespace kelp
