/*
 * Keeps one finger down across the opening of a screen, and checks with play script lines that the
 * screen's button refuses taps until that finger has lifted.
 */
#include "support/UnaskedScreens.h"

#include <stdexcept>
#include <string>

#include "drive/Script.h"
#include "engine/base/Format.h"
#include "engine/device/Device.h"

namespace kelp {

void OpenUnderASteeringFinger(Driver& driver, const UnaskedScreen& unasked) {
    Script script(driver);
    const Vec2 screen = Device::Current().screenSize;
    try {
        driver.Press(screen * 0.5f);
        // Steers along the height: on a 540 by 960 screen, from (270, 480) to (270, 576).
        driver.MoveTo(screen * Vec2(0.5f, 0.6f), 0.3);
        unasked.open();
        script.Run(Format("wait 1\nexpect not tappable {0}", unasked.button));
        driver.MoveTo(screen * 0.5f, 0.3);
        driver.Release();
        script.Run(Format("tap {0}\n{1}\nwait 3", unasked.button, unasked.afterTap));
    } catch (const std::exception& failure) {
        // The script's message does not know which screen was under test, so the name goes in
        // front.
        throw std::runtime_error(std::string(unasked.screen) + ": " + failure.what());
    }
}

} // namespace kelp
