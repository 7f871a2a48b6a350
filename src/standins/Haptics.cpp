/*
 * Turns haptic requests into log lines; Impact also raises OnImpact for listeners. It works
 * without Initialize, which keeps no state.
 */
#include "standins/Haptics.h"

#include "engine/base/Log.h"

namespace kelp {

void Haptics::Initialize() {
    Log::Info("Haptics stand-in: ready");
}

void Haptics::Release() {
    Log::Info("Haptics stand-in: released");
}

void Haptics::Impact(HapticImpact impact) {
    Log::Info("Haptics stand-in: {0} impact", impact);
    OnImpact.Raise(impact);
}

} // namespace kelp
