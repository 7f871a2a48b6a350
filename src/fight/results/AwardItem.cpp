/*
 * Draws one award in one of two ways. Equipment takes its picture from the equipment table and its
 * frame from the quality table, while other goods take a picture from the goods table. Initialize
 * may run again on the same item, since it also hides the frame when the award is not equipment.
 */
#include "fight/results/AwardItem.h"

#include "core/goods/GoodsConfig.h"
#include "core/goods/RewardData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "fight/equipment/EquipDataConfig.h"
#include "fight/equipment/EquipQualityConfig.h"
#include "ui/toggles/Select.h"

namespace kelp {

KELP_COMPONENT(AwardItem);

void AwardItem::Initialize(const RewardData& reward) {
    const bool isEquip = reward.Type == RewardType::Equip;
    countText->SetText(std::to_string(reward.Count));
    if (isEquip)
        ShowEquip(reward);
    else if (const GoodsData* goods = GoodsConfig::Instance().GetConfigByID(reward.GoodsID))
        iconImage->SetSprite(goods->Icon);
    // Waits until the picture is chosen, because the native size is that of the current sprite.
    iconImage->SetNativeSize();
    SetupForEquip(isEquip);
}

void AwardItem::ShowEquip(const RewardData& reward) {
    if (const EquipData* equip = EquipDataConfig::Instance().GetConfigByID(reward.GoodsID))
        iconImage->SetSprite(equip->icon);
    // A Count of 3 means the quality with the value 3 here, not three pieces. A quality without a
    // row leaves the frame's sprite unchanged.
    const auto quality = static_cast<EquipQuality>(reward.Count);
    if (const EquipQualityData* look = EquipQualityConfig::Instance().GetQualityData(quality))
        equipBack->SetSprite(look->backImg);
}

void AwardItem::SetBackImage(bool first) {
    backSelectImage->SetState(first ? 0 : 1, true);
}

void AwardItem::SetupForEquip(bool isEquip) {
    equipBack->Object().SetActive(isEquip);
}

} // namespace kelp
