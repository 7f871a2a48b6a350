#include "core/purchases/IAPDelegate.h"

#include "engine/base/RunState.h"
#include "services/store/StoreInAppPurchaseDelegate.h"

namespace kelp {
namespace {

struct PurchaseBackEnd {
    std::unique_ptr<IAP> _delegate;
};

} // namespace

void IAPDelegate::Install(std::unique_ptr<IAP> backEnd) {
    PerRun<PurchaseBackEnd>()._delegate = std::move(backEnd);
}

IAP& IAPDelegate::Delegate() {
    std::unique_ptr<IAP>& backEnd = PerRun<PurchaseBackEnd>()._delegate;
    if (!backEnd) backEnd = std::make_unique<StoreInAppPurchaseDelegate>();
    return *backEnd;
}

} // namespace kelp
