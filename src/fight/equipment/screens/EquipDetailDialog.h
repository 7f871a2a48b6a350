#pragma once

#include "fight/equipment/Equip.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

class EquipSkillDesItem;
class Image;
class ShineImage;
class Text;
struct ResourceInfoData;

/// All about one piece, with the buttons that load or unload it, raise its level and reset it.
class EquipDetailDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, textName, textQuality, textEquipLevel, textAdd, textDes, textLevelUpMoney,
                     textLevelUpZBMoney, textLevelCapped, imgQuality, imgEquipIcon, imgEquipQualityBG, addAttackObj,
                     addHPObj, levelUpInfoPanel, btnEquipReset, btnEquipLoad, btnEquipUnload, btnEquipLevelUp,
                     allSkillDesItem, levelUpEffectImgs)

    /// With `needEquip` it offers to load the piece, otherwise to unload it; `callBack` does either.
    void Show(EquipPtr equip, bool needEquip, Action callBack);

private:
    void OnEnable() override;

    void Refresh(bool needEquip);
    void RefreshLevelUpInfo();
    void ClickLoadOrUnload();
    void ClickReset();
    void ClickLevelUp();
    static bool CheckMoneyEnoughToLevelUp(const std::vector<ResourceInfoData>& costs);
    Routine PlayLevelUpEffect();

    Ref<Text> textName, textQuality, textEquipLevel, textAdd, textDes, textLevelUpMoney, textLevelUpZBMoney;
    Ref<Text> textLevelCapped; // in place of the cost, says why there is no level up
    Ref<Image> imgQuality, imgEquipIcon, imgEquipQualityBG;
    Ref<SceneObject> addAttackObj, addHPObj, levelUpInfoPanel;
    Ref<Button> btnEquipReset, btnEquipLoad, btnEquipUnload, btnEquipLevelUp;
    std::vector<Ref<EquipSkillDesItem>> allSkillDesItem;
    std::vector<Ref<ShineImage>> levelUpEffectImgs;

    EquipPtr nowEquip;
    Action clickCallBack;
    bool needShowEquip = false;
};

} // namespace kelp
