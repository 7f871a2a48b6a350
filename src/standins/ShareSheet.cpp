/*
 * Shares by copying the text to the desktop clipboard. The outcome is settled at once, so the text
 * is already there when done reports success, and a failure leaves the clipboard as it was.
 */
#include "standins/ShareSheet.h"

#include "engine/device/Desktop.h"
#include "standins/StandIns.h"

namespace kelp {
namespace {

class ClipboardShareSheet : public ShareSheet {
    void Share(const std::string& text, const std::string& /*title*/, Done done) override {
        const bool fails = StandIns::Fails("share");
        if (!fails) Desktop::Current().SetClipboard(text);
        StandIns::Later([done, fails] { done(fails ? ShareResult::NotShared : ShareResult::Shared, "clipboard"); });
    }
};

} // namespace

std::unique_ptr<ShareSheet> ShareSheet::MakeStandIn() {
    return std::make_unique<ClipboardShareSheet>();
}

} // namespace kelp
