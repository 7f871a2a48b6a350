/*
 * Keeps one owned back-end per run, which Install may replace.
 */
#include "core/ads/IADDelegate.h"

#include "core/ads/ADMudule.h"

namespace kelp {
namespace {

struct AdBackEnd {
    std::unique_ptr<IAD> _delegate;
};

} // namespace

void IADDelegate::Install(std::unique_ptr<IAD> backEnd) {
    PerRun<AdBackEnd>()._delegate = std::move(backEnd);
}

IAD& IADDelegate::Delegate() {
    std::unique_ptr<IAD>& backEnd = PerRun<AdBackEnd>()._delegate;
    // A back-end installed before the first use keeps the game's own from being made.
    if (!backEnd) backEnd = Needs<AdNeeds>().backEnd();
    return *backEnd;
}

} // namespace kelp
