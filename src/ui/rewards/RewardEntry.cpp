#include "ui/rewards/RewardEntry.h"

#include "core/goods/GoodsConfig.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "fight/equipment/EquipDataConfig.h"
#include "fight/equipment/EquipQualityConfig.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(RewardEntry);

void RewardEntry::OnEnable() {
    WhileActive(btnInfo->OnClick, [this] { ClickShowInfo(); });
}

void RewardEntry::Refresh(const RewardData& rewardData, ClickAction callBack) {
    Data = rewardData;
    clickAction = std::move(callBack);
    itemLevel->Object().SetActive(Data.Type == RewardType::Equip);
    if (Data.Type == RewardType::Good) {
        rewardIcon->SetSprite(GoodsConfig::Instance().Get(Data.Goods()).Icon);
        itemCount->SetText(Format("+{0}", Data.Count));
    } else if (Data.Type == RewardType::Equip) {
        rewardIcon->SetSprite(EquipDataConfig::Instance().GetEquipDataById(Data.GoodsID).icon);
        itemBGImg->SetSprite(EquipQualityConfig::Instance().Get(static_cast<EquipQuality>(Data.Count)).backImg);
        itemLevel->SetText(LocalizationManager::GetTextByTag("upper_level", 1));
        itemCount->SetText("+1");
    }
    rewardIcon->SetNativeSize();
}

} // namespace kelp
