/*
 * Escapes byte by byte, so a character of several UTF-8 bytes becomes several escapes.
 */
#include "engine/base/Url.h"

#include <cctype>

#include "engine/base/Format.h"

namespace kelp {

std::string EscapeForUrl(const std::string& text, std::string_view kept) {
    std::string escaped;
    // Unsigned, because std::isalnum must not be given a negative value.
    for (const unsigned char c : text)
        escaped += std::isalnum(c) || kept.find(static_cast<char>(c)) != std::string_view::npos
                       ? std::string(1, static_cast<char>(c))
                       : Format("%{0:X2}", int{c});
    return escaped;
}

} // namespace kelp
