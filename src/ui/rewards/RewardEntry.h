#pragma once

#include "core/app/Needs.h"
#include "core/goods/RewardData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kelp {

class Button;
class Image;
class Text;

/// What a reward entry asks of the equipment's tables.
struct RewardEntryNeeds {
    Need<Sprite(int id)> equipIcon{"RewardEntryNeeds.equipIcon"};
    /// The frame of a cell of that EquipQuality.
    Need<Sprite(int quality)> qualityFrame{"RewardEntryNeeds.qualityFrame"};
};

/// Shows one reward: goods with their count, or a piece of equipment on the colour of its quality.
class RewardEntry : public Component {
public:
    KELP_FIELDS(itemBGImg, rewardIcon, itemCount, btnInfo, itemLevel)

    using ClickAction = std::function<void(RewardEntry&)>;

    static void Paint(const RewardData& reward, Image& frame, Image& icon, Text& count, Text& level);
    /// `callBack` runs when the entry is tapped, and may be empty.
    void Refresh(const RewardData& rewardData, ClickAction callBack);
    void ClickShowInfo() { Invoke(clickAction, *this); }

    RewardData Data;

private:
    void OnEnable() override;

    Ref<Image> itemBGImg;
    Ref<Image> rewardIcon;
    Ref<Text> itemCount;
    Ref<Button> btnInfo;
    Ref<Text> itemLevel;
    ClickAction clickAction;
    std::optional<Sprite> plainBackground; // the frame's own sprite, which anything but equipment is shown on
};

} // namespace kelp
