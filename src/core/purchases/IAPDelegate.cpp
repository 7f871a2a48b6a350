#include "core/purchases/IAPDelegate.h"

namespace kelp {
namespace {

struct PurchaseBackEnd {
    std::unique_ptr<IAP> _delegate;
};

} // namespace

KELP_NEEDS(PurchaseNeeds);

void IAPDelegate::Install(std::unique_ptr<IAP> backEnd) {
    PerRun<PurchaseBackEnd>()._delegate = std::move(backEnd);
}

IAP& IAPDelegate::Delegate() {
    std::unique_ptr<IAP>& backEnd = PerRun<PurchaseBackEnd>()._delegate;
    if (!backEnd) backEnd = Needs<PurchaseNeeds>().backEnd();
    return *backEnd;
}

} // namespace kelp
