/*
 * Sets up the NetworkSetting singleton and throws DataError when CipherKey is not exactly
 * Cipher::KeyBytes bytes long.
 */
#include "services/backend/NetworkSetting.h"

#include "engine/base/Resources.h"
#include "engine/device/Cipher.h"

namespace kelp {

KELP_SETTINGS(NetworkSetting);

KELP_CONTENT_CHECK(CipherKey) {
    if (NetworkSetting::Instance().CipherKey.size() != Cipher::KeyBytes)
        throw DataError("settings/NetworkSetting.json: CipherKey: expected 32 characters");
}

} // namespace kelp
