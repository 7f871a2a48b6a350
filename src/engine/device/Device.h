#pragma once

#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/RunState.h"

namespace kelp {

KELP_ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

/// What is known of the machine the game runs on. The defaults are those of tools and tests; the window fills in
/// the real ones.
struct Device {
    static Device& Current() { return PerRun<Device>(); }

    /// The part of the screen that no notch covers, in pixels from the bottom left.
    Rect SafeArea() const {
        return Rect::FromCorners({0, bottomInset}, {screenSize.x, static_cast<float>(screenSize.y) - topInset});
    }
    ScreenOrientation Orientation() const {
        return screenSize.x > screenSize.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }

    Vec2Int screenSize{540, 960}; // pixels
    float topInset = 0;           // pixels
    float bottomInset = 0;        // pixels
    float dotsPerInch = 220;
    bool hasNetwork = true;
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    std::string language = "English";
    std::string uniqueId = "simulated-device";
};

} // namespace kelp
