#pragma once

#include <functional>
#include <string>

#include "engine/base/Enum.h"
#include "standins/OutsideService.h"

namespace kelp {

KELP_ENUM(ShareResult, Unknown, Shared, NotShared);

/// The system's sheet for passing a text on to another app. The stand-in offers the clipboard.
class ShareSheet : public OutsideService<ShareSheet> {
public:
    using Done = std::function<void(ShareResult result, const std::string& target)>;
    static std::unique_ptr<ShareSheet> MakeStandIn();

    virtual void Share(const std::string& text, const std::string& title, Done done) = 0;
};

} // namespace kelp
