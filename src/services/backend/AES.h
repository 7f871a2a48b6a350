#pragma once

#include <optional>
#include <string>

namespace kelp {

/// The backend's cipher under the configured key. An empty text, like any failure, gives nothing.
class AES {
public:
    static std::optional<std::string> Encode(const std::string& text);
    static std::optional<std::string> Decode(const std::string& base64);
};

} // namespace kelp
