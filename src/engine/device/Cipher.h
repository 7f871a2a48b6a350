#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelp {

/// AES-256 in ECB mode with PKCS7 padding, as Base64 text: what the account backend speaks.
/// It hides a payload from a casual look only; secrecy is the job of https.
class Cipher {
public:
    static constexpr std::size_t KeyBytes = 32;

    /// Nothing for a key of another length.
    static std::optional<std::string> Encipher(std::string_view key, std::string_view text);
    /// Nothing also for bad Base64, a bad length or bad padding.
    static std::optional<std::string> Decipher(std::string_view key, std::string_view base64);
};

} // namespace kelp
