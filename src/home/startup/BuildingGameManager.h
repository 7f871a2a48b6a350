#pragma once

#include "core/app/ComponentSingleton.h"
#include "core/save/PersistenceData.h"

namespace kelp {

/// Greets the player each time the home scene comes up: with the outcome of the last fight, the guide, or whichever
/// screen is due. While the scene runs it keeps asking whether the automatic ad is due.
class BuildingGameManager : public ComponentSingleton<BuildingGameManager> {
public:
    /// A burrow that was cleared opens the next area.
    static void CheckFightResult();
    /// Points a beaten player to the Mecha Bay.
    void HandleFailGuide();
    /// From the return out of a cleared burrow until the guide has shown the new ground.
    bool IsRevealingArea() const { return isRevealingArea; }

private:
    void HandleAwake() override;
    void OnEnable() override;
    void OnFrame() override;
    static void HandleUnlockAutoAD();
    void RunStartUpChain();
    void ShowFirstDueScreen();
    bool NeedsFailGuide() const;

    bool isRevealingArea = false;
    PersistenceData<bool> hasShowFailGuide;
    DateTime lastCheckTime = Clock::Now();
};

} // namespace kelp
