#include "home/research/TechDisplays.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "home/research/TechConfig.h"

namespace kelp {

KELP_COMPONENT(TechNeedBuildingLevelInfo);
KELP_COMPONENT(TechNeedResourceInfoPanel);

void TechNeedBuildingLevelInfo::Show(const Sprite& icon, int level) {
    ShowNativeSprite(*buildingIcon, icon);
    textInfo->SetText(Format("需要LV{0}", level));
    Object().SetActive(true);
}

void TechNeedBuildingLevelInfo::Hide() {
    Object().SetActive(false);
}

void TechNeedResourceInfoPanel::RefreshUnlockInfo(const TechData& techData) {
    ShowNativeSprite(*buildingIcon, techData.GetUnlockContentSprite());
    textInfo->SetText(techData.GetUnlockText());
}

} // namespace kelp
