#pragma once

#include "core/app/KelpSystem.h"
#include "core/save/PersistenceData.h"
#include "home/buildings/BuildingBase.h"

namespace kelp {

struct BuildGuideData;

/// Leads a new player through the home base, with one explaining screen after another as their time comes.
class BuildGuideSystem : public KelpSystem {
public:
    /// The opening story, which the launch shows before there is a home scene.
    static constexpr int FirstGuideID = 1;

    void Init() override { GuideID.Open("BuildGuideSystem_GuideID", FirstGuideID); }

    /// Null once the guide is finished.
    const BuildGuideData* GetNowGuideData() const;
    /// The building that the step shown last pointed at, and the reason to show it by; null when it pointed at none.
    BuildingBase* GetShownTarget(BeFocusedType& reason) const;
    /// Building 0 of the kind on the home map, if it is there, and the reason to show it by.
    static BuildingBase* TargetToPointAt(BuildingType kind, BeFocusedType& reason);
    static bool CheckGuideTrigger(const BuildGuideData& guideData);
    /// Shows the next step if it is due, and says whether it did. `callBack` runs once: now if nothing is due, else
    /// when the last of the due steps is done.
    bool CheckGuide(Action callBack = {});
    void FinishNowGuide() { GuideID.Add(1); }
    /// Shows the step's target, if it has one, and then calls back.
    static void HandleGuideTargetAnim(const BuildGuideData& guideData, Action callBack);
    /// Turns the camera to the first building of a kind and back. Without such a focus record it calls back at once.
    static void PointAtBuilding(BuildingType kind, BeFocusedType reason, Action callBack = {});

    PersistenceData<int> GuideID; // the next step; one counts as passed from the moment it shows

private:
    static BeFocusedType ReasonToPointAt(BuildingType kind);
};

} // namespace kelp
