#pragma once

#include "engine/scene/Component.h"
#include "fight/equipment/Equip.h"

namespace kelp {

class Button;
class Image;
class Text;

/// Shows a piece: its picture and level in the frame of its quality.
class EquipItem : public Component {
public:
    KELP_FIELDS(equipBGImg, equipImg, equipLevel)

    static void Paint(const Equip& equip, Image& frame, Image& icon, Text& level);
    virtual void Refresh(EquipPtr equip);

    EquipPtr MyEquip;

private:
    Ref<Image> equipBGImg;
    Ref<Image> equipImg;
    Ref<Text> equipLevel;
};

/// One of the mecha's six slots.
class EquippedItem : public EquipItem {
public:
    KELP_FIELDS_FROM(EquipItem, equipType, equippedPanel, btnEquip)

    /// Null empties it.
    void Refresh(EquipPtr equip) override;
    EquipType GetEquipType() const { return equipType; }
    void ClickEquip() { Invoke(onClickAction, *this); }

    std::function<void(EquippedItem&)> onClickAction;

private:
    void OnEnable() override;

    EquipType equipType = EquipType::Weapon;
    Ref<SceneObject> equippedPanel;
    Ref<Button> btnEquip;
};

} // namespace kelp
