/*
 * Shows a reward in the entry's own widgets. Refresh stores the reward and the callback, then
 * passes the widgets to Paint, which is static and draws into whatever widgets it is given.
 */
#include "ui/rewards/RewardEntry.h"

#include "core/goods/GoodsConfig.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(RewardEntry);
KELP_NEEDS(RewardEntryNeeds);

void RewardEntry::OnEnable() {
    // The tap reads clickAction when it happens, so a later Refresh takes effect without binding
    // again.
    WhileActive(btnInfo->OnClick, [this] { ClickShowInfo(); });
}

void RewardEntry::Refresh(const RewardData& rewardData, ClickAction callBack) {
    Data = rewardData;
    clickAction = std::move(callBack);
    // Only equipment sets the frame, so an entry that showed a piece before would show goods on its quality.
    if (!plainBackground) plainBackground = itemBGImg->GetSprite();
    if (Data.Type != RewardType::Equip) itemBGImg->SetSprite(*plainBackground);
    Paint(Data, *itemBGImg, *rewardIcon, *itemCount, *itemLevel);
}

void RewardEntry::Paint(const RewardData& reward, Image& frame, Image& icon, Text& count, Text& level) {
    level.Object().SetActive(reward.Type == RewardType::Equip);
    if (reward.Type == RewardType::Good) {
        icon.SetSprite(GoodsConfig::Instance().Get(reward.Goods()).Icon);
        count.SetText(Format("+{0}", reward.Count));
    } else if (reward.Type == RewardType::Equip) {
        const RewardEntryNeeds& equipment = Needs<RewardEntryNeeds>();
        icon.SetSprite(equipment.equipIcon(reward.GoodsID));
        // For equipment, Count holds the quality rather than an amount, so the label below is a
        // fixed +1.
        frame.SetSprite(equipment.qualityFrame(reward.Count));
        level.SetText(LocalizationManager::GetTextByTag("upper_level", 1));
        count.SetText("+1");
    }
    // Comes last, since the size is taken from the sprite just set.
    icon.SetNativeSize();
}

} // namespace kelp
