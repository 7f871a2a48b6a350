#pragma once

#include "engine/base/Enum.h"

namespace kelp {

KELP_ENUM(IOSDeviceType, IPhone6, IPhoneX, IPad);

/// Tells what kind of device the game runs on.
class ScreenSizeFitter {
public:
    /// Worked out once a run.
    static IOSDeviceType DeviceType();
    static IOSDeviceType GetDeviceType();
    static bool IsIPhone10() { return DeviceType() == IOSDeviceType::IPhoneX; }
    static bool IsIPad() { return DeviceType() == IOSDeviceType::IPad; }
    /// Goes by the size of the screen alone, on any platform.
    static bool IsAndroidPad();
};

} // namespace kelp
