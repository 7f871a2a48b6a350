/*
 * Fills two research displays: the building level that a step needs, and the icon and text of what
 * a step grants. The level is kept after it is shown, so its text can be built again in another
 * language.
 */
#include "home/research/TechDisplays.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "home/research/TechConfig.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(TechNeedBuildingLevelInfo);
KELP_COMPONENT(TechNeedResourceInfoPanel);

void TechNeedBuildingLevelInfo::Show(const Sprite& icon, int level) {
    ShowNativeSprite(*buildingIcon, icon);
    neededLevel = level;
    ShowLevel();
    Object().SetActive(true);
}

void TechNeedBuildingLevelInfo::OnEnable() {
    // A language change while this is hidden goes unheard, which does no harm, as Show writes the
    // text anew before it activates the object.
    WhileActive(LocalizationEvent::OnLanguageChangedEvent(), [this] { ShowLevel(); });
}

void TechNeedBuildingLevelInfo::ShowLevel() {
    textInfo->SetText(LocalizationManager::GetTextByTag("home_research_need_level", neededLevel));
}

void TechNeedBuildingLevelInfo::Hide() {
    Object().SetActive(false);
}

void TechNeedResourceInfoPanel::RefreshUnlockInfo(const TechData& techData) {
    ShowNativeSprite(*buildingIcon, techData.GetUnlockContentSprite());
    textInfo->SetText(techData.GetUnlockText());
}

} // namespace kelp
