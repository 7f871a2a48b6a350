#pragma once

#include "engine/device/Http.h"

namespace kelp {

/// Answers the account backend's requests in process, in the real enciphered envelope, while no backend address is
/// set. Its server time is the device's. It keeps nothing: the account it signs in is a fresh guest.
class LocalBackend {
public:
    /// The request's address is only the path and query. The reply comes on a later frame.
    static PendingReply Send(const HttpRequest& request, const std::string& cipherKey);
};

} // namespace kelp
