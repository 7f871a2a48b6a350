#pragma once

#include "core/app/ComponentSingleton.h"
#include "core/goods/GoodIDs.h"

namespace kelp {

class Button;
class ResourceInfoItem;

/// The home display: its counters, its menu buttons, and the icons that rewards fly to.
///
/// A flight only shows: whoever starts one credits the goods, as a rule in the callback and through PendingCredit.
class BuildMainUIPanel : public ComponentSingleton<BuildMainUIPanel> {
public:
    KELP_FIELDS(resourceInfoItems, btnTask, btnCheckIn, btnSetting, btnJiJia, coinTran, diamondTran, rewardAnimMidTran,
                dianChiTran, zhuangBeiMoneyTran, btnShop, btnFirstPayReward, firstPayRewardRedPoint, btnNoAD)

    // A flight starts in the middle of the screen, or at `beginPoint`: an object of the map or of a canvas (the
    // middle if it is null), or a point of the panels' plane (see BuildingUICamera).
    void ShowGetCoinRewardAnim(Action callBack = {}) { ShowGetCoinRewardAnim(nullptr, std::move(callBack)); }
    void ShowGetCoinRewardAnim(const Transform* beginPoint, Action callBack);
    void ShowGetDiamondRewardAnim(Action callBack = {}) { ShowGetDiamondRewardAnim(nullptr, std::move(callBack)); }
    void ShowGetDiamondRewardAnim(const Transform* beginPoint, Action callBack);
    void ShowGetDianChiRewardAnim(Action callBack = {});
    void ShowGetDianChiRewardAnim(Vec3 beginPoint, Action callBack);
    void ShowGetZhuangBeiMoneyRewardAnim(int count, Action callBack = {});
    void ShowGetZhuangBeiMoneyRewardAnim(Vec3 beginPoint, Action callBack, int count);

    /// Pulses the battery icon: no more can be taken.
    void ShowDianChiFullAnim();
    void RefreshItem();

    Ref<Transform> coinTran; // LocalToScreen gives its place

private:
    void OnEnable() override;
    void OnBuildingLevelUp();
    void ShowRewardAnim(GoodIDs goods);
    void ResetDianChiIcon();
    /// In screen pixels.
    Vec2 StartOf(const Transform* beginPoint) const;

    void ConnectShopButtons();
    void RefreshShopBtn();
    void RefreshPayRewardBtn();
    void RefreshNoADBtn();
    static void ClickNoAD();
    static void ClickShop();
    static void ClickFirstPayReward();
    void RefreshJiJiaBtn();
    void RefreshCheckInBtn();

    static void ClickSetting();
    static void ClickJiJia();
    static void ClickTask();
    static void ClickCheckIn();

    std::vector<Ref<ResourceInfoItem>> resourceInfoItems;
    Ref<Button> btnTask;
    Ref<Button> btnCheckIn;
    Ref<Button> btnSetting;
    Ref<Button> btnJiJia;
    Ref<Button> btnNoAD;
    Ref<Button> btnShop;
    Ref<Button> btnFirstPayReward;
    Ref<SceneObject> firstPayRewardRedPoint;
    Ref<Transform> diamondTran;
    Ref<Transform> rewardAnimMidTran;
    Ref<Transform> dianChiTran;
    Ref<Transform> zhuangBeiMoneyTran;
    Vec3 dianChiBasicScale{1};
};

} // namespace kelp
