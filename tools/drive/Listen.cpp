#include <chrono>
#include <thread>

#include "drive/Script.h"
#include "engine/audio/Speaker.h"

namespace kelp {

/// Opens the sound device, and plays from here on no faster than a player would hear it.
KELP_VERB(listen, "") {
    if (!Speaker::Current().Open()) throw std::runtime_error("there is no sound device");
    using Seconds = std::chrono::duration<double>;
    using Steady = std::chrono::steady_clock;
    driver.OnFrame.Subscribe(Owner(), [due = Steady::now() + Seconds(0)]() mutable {
        due += Seconds(Driver::FrameSeconds);
        std::this_thread::sleep_until(due);
    });
}

} // namespace kelp
