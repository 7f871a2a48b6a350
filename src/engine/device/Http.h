#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RunState.h"

namespace kelp {

struct HttpRequest {
    std::string method = "GET";
    std::string url; // http or https
    /// An "authorization" header does not follow a redirect to another host or port.
    std::map<std::string, std::string> headers;
    std::string body;
    double timeoutSeconds = 30; // for the request and all its redirects together
    /// Follows a redirect only to the same scheme, host and port; a redirect anywhere else is the reply, an error.
    bool staysAtOrigin = false;
};

struct HttpReply {
    /// The error of a reply whose server answered with this status.
    static std::string StatusError(long status);

    /// Empty unless the request could not be finished or the server answered with an error status.
    std::string error;
    std::string body;
};

/// Holds a request's reply once it has come. Dropping it abandons the request.
using PendingReply = std::shared_ptr<std::optional<HttpReply>>;

/// Sends HTTP requests without ever blocking a frame. Certificates are verified.
class Http : public Tracked {
public:
    /// A longer reply is an error.
    static constexpr std::size_t MaxReplyBytes = 4 << 20;

    static Http& Current() { return PerRun<Http>(); }
    Http();
    ~Http() override;

    PendingReply Send(const HttpRequest& request);

private:
    struct Transfer;

    void Pump();

    std::unique_ptr<void, void (*)(void*)> multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

} // namespace kelp
