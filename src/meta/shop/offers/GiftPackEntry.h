#pragma once

#include "core/purchases/IAPItemData.h"
#include "core/time/WallInterval.h"
#include "engine/scene/Component.h"

namespace kelp {

class Button;
class Image;
class Text;

/// One reward of a gift pack.
class GiftPackRewardItem : public Component {
public:
    KELP_FIELDS(itemBGImg, itemImg, itemLevel, itemCount)

    void Refresh(const RewardData& reward);

private:
    Ref<Image> itemBGImg, itemImg;
    Ref<Text> itemLevel, itemCount;
};

/// A gift pack for sale: its rewards, its price, and the time that is left of it.
class GiftPackEntry : public Component {
public:
    KELP_FIELDS(packBgSprites, packIconSprites, packBg, packIcon, textTitle, textTime, btnBuy, textPrice,
                textOriginalPrice, rewardRoot, giftPackRewardItem, oncePanel, normalPanel)

    /// `callBack` runs after a purchase, and may be empty.
    void Init(const IAPItemData& pack, Action callBack);

    const IAPItemData* MyIAPItemData = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void RefreshLook();
    void RefreshTime();

    std::vector<Sprite> packBgSprites, packIconSprites; // for a one-time pack, and for a normal one
    Ref<Image> packBg, packIcon;
    Ref<Text> textTitle, textTime, textPrice, textOriginalPrice;
    Ref<Button> btnBuy;
    Ref<Transform> rewardRoot;
    Ref<GiftPackRewardItem> giftPackRewardItem;
    Ref<SceneObject> oncePanel, normalPanel;

    std::vector<Ref<GiftPackRewardItem>> allRewardItems;
    WallInterval countdownInterval{1};
    Action buyCallBack;
};

} // namespace kelp
