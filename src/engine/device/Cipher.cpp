/*
 * Turns text into AES-256 blocks and those into Base64, and back again. Both directions share
 * RunAes, and a failure at either stage comes out as an empty optional.
 */
#include "engine/device/Cipher.h"

#include <openssl/evp.h>
#include <memory>

namespace kelp {
namespace {

constexpr std::size_t BlockBytes = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> RunAes(std::string_view key, std::string_view input, bool encipher) {
    if (key.size() != Cipher::KeyBytes) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, and 32 become
    // 48. The final resize cuts the string to what was written.
    std::string output(input.size() + BlockBytes, '\0');
    int whole = 0, last = 0;
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encipher) ||
        !EVP_CipherUpdate(context.get(), Room(output), &whole, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Room(output) + whole, &last))
        return std::nullopt;
    output.resize(whole + last);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Every three bytes begun take four characters, and the encoder adds a null: 16 bytes need 24
    // + 1, and the resize to the returned 24 drops the null.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size()));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0; // decoded as zero bytes
    // The decoder returns -1 for bad input, which is below any padding. "TQ==" decodes to 3 bytes,
    // less 2 of padding, which leaves 1.
    if (text.size() % 4 != 0 || length < padding) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

} // namespace

std::optional<std::string> Cipher::Encipher(std::string_view key, std::string_view text) {
    const std::optional<std::string> bytes = RunAes(key, text, true);
    return bytes ? std::optional(ToBase64(*bytes)) : std::nullopt;
}

std::optional<std::string> Cipher::Decipher(std::string_view key, std::string_view base64) {
    const std::optional<std::string> bytes = FromBase64(base64);
    return bytes ? RunAes(key, *bytes, false) : std::nullopt;
}

} // namespace kelp
