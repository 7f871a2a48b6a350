#pragma once

#include "engine/scene/Component.h"
#include "fight/equipment/Equip.h"

namespace kelp {

class Text;

/// The line of the detail screen that describes one skill step, and shows whether the piece has it yet.
class EquipSkillDesItem : public Component {
public:
    KELP_FIELDS(equipQuality, unlockObj, lockObj, textDes, lockedColor)

    void Refresh(const Equip& equip);
    EquipQuality GetQuality() const { return equipQuality; }

private:
    EquipQuality equipQuality = EquipQuality::Quality1;
    Ref<SceneObject> unlockObj, lockObj;
    Ref<Text> textDes;
    Color lockedColor{0.5f, 0.5f, 0.5f, 1};
};

} // namespace kelp
