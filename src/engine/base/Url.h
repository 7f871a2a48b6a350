#pragma once

#include <string>

namespace kelp {

/// Percent-encodes every byte but ASCII letters and digits, for use as one part of an address.
std::string EscapeForUrl(const std::string& text);

} // namespace kelp
