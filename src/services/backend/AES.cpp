/*
 * Passes backend payloads to Cipher with the key from NetworkSetting, which is read anew at each
 * call.
 */
#include "services/backend/AES.h"

#include "engine/base/Log.h"
#include "engine/device/Cipher.h"
#include "services/backend/NetworkSetting.h"

namespace kelp {

std::optional<std::string> AES::Encode(const std::string& text) {
    // An empty text leaves before the cipher and without a log line, so the error below stands for
    // a real failure.
    if (text.empty()) return std::nullopt;
    std::optional<std::string> base64 = Cipher::Encipher(NetworkSetting::Instance().CipherKey, text);
    if (!base64) Log::Error("AES: the key is unusable");
    return base64;
}

std::optional<std::string> AES::Decode(const std::string& base64) {
    if (base64.empty()) return std::nullopt;
    std::optional<std::string> text = Cipher::Decipher(NetworkSetting::Instance().CipherKey, base64);
    if (!text) Log::Error("AES: the text cannot be deciphered");
    return text;
}

} // namespace kelp
