/*
 * Registers the GameConfig settings and builds the version text, which names the platform only
 * when the operating system's name starts with "Android".
 */
#include "core/config/GameConfig.h"

#include "core/app/Product.h"
#include "engine/device/Device.h"

namespace kelp {

KELP_SETTINGS(GameConfig);

std::string GameConfig::GetVersionInfo() {
    const char* platform = Device::Current().operatingSystem.starts_with("Android") ? "Android" : "";
    return Format("{0}\t\n{1}{2}.{3}", Product::Name, platform, Product::Version, Instance().BundleVersionCode);
}

} // namespace kelp
