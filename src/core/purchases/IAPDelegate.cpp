#include "core/purchases/IAPDelegate.h"

#include "core/purchases/EditorIAPDelegate.h"
#include "engine/base/RunState.h"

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
    if (!backEnd) backEnd = std::make_unique<EditorIAPDelegate>();
    return *backEnd;
}

} // namespace kelp
