/*
 * Draws a piece's icon, its level text and the background that its quality picks, either into an
 * item's own widgets or, through the static Paint, into widgets that a caller passes in.
 */
#include "fight/equipment/screens/EquipItem.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "fight/equipment/EquipDataConfig.h"
#include "fight/equipment/EquipQualityConfig.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(EquipItem);
KELP_COMPONENT(EquippedItem);

void EquipItem::Paint(const Equip& equip, Image& frame, Image& icon, Text& level) {
    frame.SetSprite(EquipQualityConfig::Instance().Get(equip.quality).backImg);
    icon.SetSprite(equip.Row().icon);
    level.SetText(LocalizationManager::GetTextByTag("upper_level", equip.level));
}

void EquipItem::Refresh(EquipPtr equip) {
    MyEquip = std::move(equip);
    if (MyEquip) Paint(*MyEquip, *equipBGImg, *equipImg, *equipLevel);
}

// A null piece hides the panel and leaves the old picture unpainted beneath it, while MyEquip
// still becomes null. The test comes first because the pointer is moved from below.
void EquippedItem::Refresh(EquipPtr equip) {
    equippedPanel->SetActive(equip != nullptr);
    EquipItem::Refresh(std::move(equip));
}

void EquippedItem::OnEnable() {
    WhileActive(btnEquip->OnClick, [this] { ClickEquip(); });
}

} // namespace kelp
