/*
 * Fills a floating card with goods and keeps it over its target. RefreshResourceData stores the
 * target, fills the slots and places the card at once; from then on OnLateFrame moves it. The
 * derived panels add a text or a picture through the virtual hooks, which do nothing in the base.
 */
#include "home/panels/NeedResourceInfoPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "home/cameras/GameCamera.h"

namespace kelp {

KELP_COMPONENT(NeedResourceInfoPanel);
KELP_COMPONENT(CreateNeedResourceInfoPanel);
KELP_COMPONENT(PutResourceInfoPanel);
KELP_COMPONENT(LevelUpNeedResourceInfoPanel);
KELP_COMPONENT(RewardInfoPanel);

void NeedResourceInfoPanel::RefreshResourceData(const std::vector<ResourceInfoData>& resourceDatas,
                                                Transform& targetTran) {
    targetBuilding = targetTran;
    if (!resourceDatas.empty()) ShowEntries(resourceDatas);
    RefreshPos(targetTran.Position());
}

void NeedResourceInfoPanel::ShowEntries(const std::vector<ResourceInfoData>& resourceDatas) {
    const int count = static_cast<int>(resourceDatas.size());
    // A missing size is only logged: the panel keeps its former size and the entries are still
    // filled.
    if (const ResourceInfoPanelHeightData* size = FindHeightData(count))
        infoPanelTran->GetRect().SetSizeDelta(size->panelSize);
    else
        Log::Error("NeedResourceInfoPanel resourceDatas Count:{0}", count);
    // Runs over the slots, not the data, so that entries left from a longer list are hidden. With
    // 4 slots and 2 goods, slots 0 and 1 are shown, 2 and 3 switched off.
    for (std::size_t slot = 0; slot < needResourceItems.size(); ++slot) {
        const bool isUsed = slot < resourceDatas.size();
        if (isUsed) needResourceItems[slot]->Refresh(resourceDatas[slot]);
        needResourceItems[slot]->Object().SetActive(isUsed);
    }
}

const ResourceInfoPanelHeightData* NeedResourceInfoPanel::FindHeightData(int count) const {
    // Needs an exact match, not the nearest count. The result points into the panel's own list.
    const auto found = std::ranges::find(resourceInfoPanelHeightDatas, count, &ResourceInfoPanelHeightData::itemCount);
    return found == resourceInfoPanelHeightDatas.end() ? nullptr : &*found;
}

void NeedResourceInfoPanel::RefreshPos(Vec3 worldPos) {
    if (infoPanelTran) infoPanelTran->SetPosition(BuildingUICamera::OverMapPoint(worldPos));
}

// Late, so that the camera has moved already.
void NeedResourceInfoPanel::OnLateFrame() {
    if (targetBuilding) RefreshPos(targetBuilding->Position());
}

void CreateNeedResourceInfoPanel::RefreshIcon(const Sprite& sprite) {
    if (icon) ShowNativeSprite(*icon, sprite);
}

void PutResourceInfoPanel::RefreshText(const std::string& str) {
    if (textProgress) textProgress->SetText(str);
}

void LevelUpNeedResourceInfoPanel::RefreshText(const std::string& str) {
    textLevel->SetText(str);
}

} // namespace kelp
