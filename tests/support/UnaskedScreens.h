#pragma once

#include <functional>

namespace kelp {

class Driver;

/// A screen that opens by itself, over what the player is doing.
struct UnaskedScreen {
    const char* screen;         // for the test's report
    std::function<void()> open; // as the game opens it
    const char* button;         // a target of a play script
    const char* afterTap;       // lines of a play script that show the tap was taken
};

/// Opens the screen while a finger steers, from the middle of the window: its button takes no tap while that finger
/// is down, and the tap after it lands. What fails throws, with the screen's name.
void OpenUnderASteeringFinger(Driver& driver, const UnaskedScreen& unasked);

} // namespace kelp
