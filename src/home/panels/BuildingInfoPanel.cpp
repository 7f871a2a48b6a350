/*
 * Keeps a level label over its building: RefreshData stores the target and writes the level, and
 * OnLateFrame then follows the target's position.
 */
#include "home/panels/BuildingInfoPanel.h"

#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "home/cameras/GameCamera.h"
#include "home/records/BuildingData.h"

namespace kelp {

KELP_COMPONENT(BuildingInfoPanel);

void BuildingInfoPanel::RefreshData(Transform& targetTran, const BuildingData& buildingData) {
    targetBuilding = targetTran;
    infoText->SetText(Format("LV {0}", buildingData.level));
    RefreshPos(targetTran.Position());
}

void BuildingInfoPanel::RefreshPos(Vec3 pos) {
    if (infoPanelTran) infoPanelTran->SetPosition(BuildingUICamera::OverMapPoint(pos));
}

void BuildingInfoPanel::OnLateFrame() {
    // The level is not read again here, so a new one needs another RefreshData.
    if (targetBuilding) RefreshPos(targetBuilding->Position());
}

} // namespace kelp
