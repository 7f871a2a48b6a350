#pragma once

#include <string>
#include <string_view>

namespace kelp {

/// Percent-encodes every byte but ASCII letters, digits and those in `kept`, for use as one part of an address.
std::string EscapeForUrl(const std::string& text, std::string_view kept = "");

} // namespace kelp
