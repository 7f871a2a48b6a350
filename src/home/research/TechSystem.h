#pragma once

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"

namespace kelp {

struct TechData;

/// Keeps the player's place in the chain of research, and applies its steps.
class TechSystem : public KelpSystem {
public:
    void Init() override;

    /// The next step; null once the chain is finished.
    const TechData* GetNeedUnlockData() const;
    bool CheckDataCanUnlock(const TechData* techData) const;
    /// The next step waits for a higher Command Hub.
    bool CheckNeedLevelUpMuBao() const;
    /// Applies the next step's effect, without moving on.
    void UnlockNowTech();
    void EnterNextTech() { NeedUnlockID.Add(1); }
    /// Applies what is missing of the steps already passed; the next step still waits to be paid. A damaged place
    /// past the chain's end goes back to the first step whose effect is missing.
    void FixTech();

    PersistenceData<int> NeedUnlockID{"TechSystem_NeedUnlockID", 1};
};

} // namespace kelp
