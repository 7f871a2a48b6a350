/*
 * Classes the device by its model name or by the physical size of its screen. The type taken from
 * the name is worked out and logged at the first request and then kept for the run, while the size
 * test is computed afresh at each call.
 */
#include "ui/fitting/ScreenSizeFitter.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"

namespace kelp {

namespace {

constexpr float SmallestTabletInches = 7;

struct KnownDevice {
    // The member `type` is initialised before this body runs, so the log can already print it.
    KnownDevice() { Log::Info("Current device name :{0} DeviceType :{1}", Device::Current().model, type); }

    const IOSDeviceType type = ScreenSizeFitter::GetDeviceType();
};

} // namespace

IOSDeviceType ScreenSizeFitter::DeviceType() {
    return PerRun<KnownDevice>().type;
}

IOSDeviceType ScreenSizeFitter::GetDeviceType() {
    const std::string model = ToLower(Device::Current().model);
    if (model.find("iphone10") != std::string::npos) return IOSDeviceType::IPhoneX;
    // A name with neither mark gives IPhone6, whatever the platform.
    return model.find("ipad") != std::string::npos ? IOSDeviceType::IPad : IOSDeviceType::IPhone6;
}

bool ScreenSizeFitter::IsAndroidPad() {
    const Device& device = Device::Current();
    // The diagonal in pixels over the dots per inch gives inches: 1200 by 1600 at 200 is 2000 /
    // 200 = 10, a tablet.
    return Length(Vec2(device.screenSize)) / device.dotsPerInch >= SmallestTabletInches;
}

} // namespace kelp
