/*
 * Fills one skill line for a piece, lit or greyed by comparing the piece's quality with the line's
 * own.
 */
#include "fight/equipment/screens/EquipSkillDesItem.h"

#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "fight/equipment/EquipDataConfig.h"

namespace kelp {

KELP_COMPONENT(EquipSkillDesItem);

void EquipSkillDesItem::Refresh(const Equip& equip) {
    const std::string description = equip.Row().DescribeSkill(static_cast<int>(equipQuality));
    // A piece of Quality3 unlocks the lines of Quality1 to Quality3.
    const bool isUnlocked = equip.quality >= equipQuality;
    // A piece without a skill text for this quality hides the whole line.
    Object().SetActive(!description.empty());
    textDes->SetText(description);
    textDes->SetColor(isUnlocked ? Color() : lockedColor);
    unlockObj->SetActive(isUnlocked);
    lockObj->SetActive(!isUnlocked);
}

} // namespace kelp
