#pragma once

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"

namespace kelp {

/// The switches that the remote configuration may change. They are saved, so the last fetch holds without a network.
class RemoteControlSystem : public KelpSystem {
public:
    void Init() override;
    /// One "Name:value" line for each switch.
    std::string GetDebugString() const;

    PersistenceData<bool> CanShowAutoAD;
    PersistenceData<bool> CanReliveForFighting;
    PersistenceData<int> AutoADType;
    PersistenceData<int> LevelDataBranch;       // 2 prefers the alternative level table
    PersistenceData<int> AutoADType1TimeOffset; // seconds between automatic interstitials under type 1
    PersistenceData<int> AutoADType2TimeOffset; // the same under any other type
};

} // namespace kelp
