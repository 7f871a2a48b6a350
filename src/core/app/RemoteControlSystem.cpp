/*
 * Binds the remote switches to their save keys and default values, and prints them for debugging.
 * The cells have no key until Init opens them, so it must run before they are used.
 */
#include "core/app/RemoteControlSystem.h"

#include "engine/base/Format.h"

namespace kelp {

void RemoteControlSystem::Init() {
    CanShowAutoAD.Open("RemoteControlSystem_CanShowAutoAD", true);
    // The key differs from the member's name; changing it would lose the value already saved.
    CanReliveForFighting.Open("RemoteControlSystem_CanReliveInGame", true);
    AutoADType.Open("RemoteControlSystem_AutoADType", 1);
    LevelDataBranch.Open("RemoteControlSystem_LevelDataBranch", 1);
    // With the defaults, type 1 applies and the interval is 120 seconds; another type would use
    // the 180 below.
    AutoADType1TimeOffset.Open("RemoteControlSystem_AutoADType1TimeOffset", 120);
    AutoADType2TimeOffset.Open("RemoteControlSystem_AutoADType2TimeOffset", 180);
}

std::string RemoteControlSystem::GetDebugString() const {
    return Format("CanShowAutoAD:{0}\n", CanShowAutoAD.Value()) +
           Format("CanReliveForFighting:{0}\n", CanReliveForFighting.Value()) +
           Format("AutoADType:{0}\n", AutoADType.Value()) + Format("LevelDataBranch:{0}\n", LevelDataBranch.Value()) +
           Format("AutoADType1TimeOffset:{0}\n", AutoADType1TimeOffset.Value()) +
           Format("AutoADType2TimeOffset:{0}\n", AutoADType2TimeOffset.Value());
}

} // namespace kelp
