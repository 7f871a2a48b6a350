/*
 * Keeps the buttons and counters of the home screen up to date, and sends reward icons flying to
 * their counters. OnEnable ties each source of change to a small refresh method, which asks the
 * system concerned whether a button may show; clicks open dialogs. The reward methods choose an
 * icon, a number and a starting point, and all of them end in Fly. The pulse of the DianChi icon
 * stands apart: it relies on the scale noted in OnEnable to find its way back.
 */
#include "home/display/BuildMainUIPanel.h"

#include "core/app/App.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/jobs/JobUtils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/talents/TalentTreeDialog.h"
#include "home/cameras/GameCamera.h"
#include "home/panels/ResourceInfoItem.h"
#include "home/records/BuildingSystem.h"
#include "meta/checkin/CheckInDialog.h"
#include "meta/checkin/CheckInSystem.h"
#include "meta/shop/offers/FirstPayRewardDialog.h"
#include "meta/shop/offers/RemoveADDialog.h"
#include "meta/shop/screens/ShopDialog.h"
#include "meta/tasks/screens/TaskDialog.h"
#include "services/ads/ADSystem.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/screens/SettingDialog.h"
#include "ui/wallet/CoinFlyAnim.h"

namespace kelp {

KELP_COMPONENT(BuildMainUIPanel);

namespace {

constexpr int MostIcons = 10;
constexpr float FullPulseScale = 0.8f;

// In seconds.
constexpr float CountersDelay = 0.1f; // the buildings have their records by then
constexpr float FullPulseBeat = 0.3f;
constexpr float FullPulseTime = 1;

void Fly(FlyObjType type, int count, Vec2 start, const Transform& icon, Action callBack) {
    // The number is that of flying icons, not of goods: 25 shows as 10, and 0 still shows one.
    CoinFlyAnim::Instance().Play(type, std::clamp(count, 1, MostIcons), start, LocalToScreen(icon),
                                 std::move(callBack));
}

// For points seen by the building UI camera. StartOf uses the game camera for scene objects, and
// the same point can land elsewhere on the screen through the other one.
Vec2 PanelPointOnScreen(Vec3 point) {
    return BuildingUICamera::Instance().Camera->WorldToScreen(point);
}

} // namespace

void BuildMainUIPanel::OnEnable() {
    // ResetDianChiIcon returns to this scale, so it has to be read while no pulse is changing it.
    dianChiBasicScale = dianChiTran->LocalScale();
    WhileActive(GetSystem<BuildingSystem>().OnBuildingLevelUpAction, [this] { OnBuildingLevelUp(); });
    WhileActive(RewardClaimHandle::OnShowAnim(), [this](GoodIDs goods) { ShowRewardAnim(goods); });
    JobUtils::Delay(this, CountersDelay, [this] { RefreshItem(); });
    ConnectShopButtons();
    WhileActive(btnSetting->OnClick, [] { ClickSetting(); });
    WhileActive(btnJiJia->OnClick, [] { ClickJiJia(); });
    WhileActive(btnTask->OnClick, [] { ClickTask(); });
    WhileActive(btnCheckIn->OnClick, [] { ClickCheckIn(); });
    RefreshJiJiaBtn();
    RefreshCheckInBtn();
}

// A new level can change what the systems allow, so the buttons that depend on it are asked about
// again. The no-ads button is left out, as it follows its own values.
void BuildMainUIPanel::OnBuildingLevelUp() {
    RefreshItem();
    RefreshShopBtn();
    RefreshJiJiaBtn();
    RefreshCheckInBtn();
}

void BuildMainUIPanel::RefreshCheckInBtn() {
    btnCheckIn->Object().SetActive(CheckInSystem::CanShowCheckIn());
}

void BuildMainUIPanel::RefreshJiJiaBtn() {
    btnJiJia->Object().SetActive(GetSystem<EquipSystem>().CanShow());
}

void BuildMainUIPanel::RefreshItem() {
    for (const Ref<ResourceInfoItem>& counter : resourceInfoItems) counter->Refresh();
}

void BuildMainUIPanel::ClickSetting() {
    GetDialog<SettingDialog>().Show();
}

void BuildMainUIPanel::ClickTask() {
    GetDialog<TaskDialog>().Show();
}

void BuildMainUIPanel::ClickCheckIn() {
    GetDialog<CheckInDialog>().Show();
}

void BuildMainUIPanel::ClickJiJia() {
    GetDialog<TalentTreeDialog>().Show({}, TalentPageType::Equip);
}

void BuildMainUIPanel::ConnectShopButtons() {
    WhileActive(btnShop->OnClick, [] { ClickShop(); });
    WhileActive(btnFirstPayReward->OnClick, [] { ClickFirstPayReward(); });
    WhileActive(GetSystem<ShopSystem>().payRewardChangeAction, [this] { RefreshPayRewardBtn(); });
    WhileActive(App::Instance().Model.PaySum.OnValueChange, [this](float, float) { RefreshPayRewardBtn(); });
    // The hooks above serve later changes, so the present state has to be shown once here. This
    // call covers the first-pay button too.
    RefreshShopBtn();

    WhileActive(btnNoAD->OnClick, [] { ClickNoAD(); });
    WhileActive(App::Instance().Model.IsAdRemoved.OnValueChange, [this](bool, bool) { RefreshNoADBtn(); });
    WhileActive(GetSystem<ADSystem>().showAutoInsertADCount.OnValueChange, [this](int, int) { RefreshNoADBtn(); });
    // Likewise needed once for the start, since neither value may change for a long time.
    RefreshNoADBtn();
}

void BuildMainUIPanel::RefreshNoADBtn() {
    btnNoAD->Object().SetActive(GetSystem<ADSystem>().CanShowRemoveADUI());
}

void BuildMainUIPanel::ClickNoAD() {
    GetDialog<RemoveADDialog>().Activate();
}

void BuildMainUIPanel::RefreshShopBtn() {
    btnShop->Object().SetActive(GetSystem<ShopSystem>().CanShowShop());
    // Carried along here so that a level-up, which calls only RefreshShopBtn, reaches this button
    // as well.
    RefreshPayRewardBtn();
}

void BuildMainUIPanel::RefreshPayRewardBtn() {
    const ShopSystem& shop = GetSystem<ShopSystem>();
    btnFirstPayReward->Object().SetActive(shop.CanShowPayReward());
    // Asked separately from the button, which can be on show while there is nothing to claim.
    firstPayRewardRedPoint->SetActive(shop.CanClaimPayReward());
}

void BuildMainUIPanel::ClickShop() {
    GetDialog<ShopDialog>().Show();
}

void BuildMainUIPanel::ClickFirstPayReward() {
    // Asked again at the click, because the answer may have changed since the button was last
    // refreshed.
    if (GetSystem<ShopSystem>().CanShowPayReward()) GetDialog<FirstPayRewardDialog>().Show();
}

// Gives screen coordinates for three cases. Without a point the flight starts at the panel's
// reward spot; a point under a Canvas is converted as part of the interface; anything else is
// taken as a scene object and projected through the game camera.
Vec2 BuildMainUIPanel::StartOf(const Transform* beginPoint) const {
    if (!beginPoint) return LocalToScreen(*rewardAnimMidTran);
    if (beginPoint->Object().FindInParents<Canvas>()) return LocalToScreen(*beginPoint);
    return GameCamera::Instance().Camera->WorldToScreen(beginPoint->Position());
}

// Goods other than these three set off no flight here.
void BuildMainUIPanel::ShowRewardAnim(GoodIDs goods) {
    if (goods == GoodIDs::Money) ShowGetCoinRewardAnim();
    if (goods == GoodIDs::Diamond) ShowGetDiamondRewardAnim();
    if (goods == GoodIDs::DianChi) ShowGetDianChiRewardAnim();
}

void BuildMainUIPanel::ShowGetCoinRewardAnim(const Transform* beginPoint, Action callBack) {
    // Uses the full ten icons whatever the amount, as the diamond flight does.
    Fly(FlyObjType::Coin, MostIcons, StartOf(beginPoint), *coinTran, std::move(callBack));
}

void BuildMainUIPanel::ShowGetDiamondRewardAnim(const Transform* beginPoint, Action callBack) {
    Fly(FlyObjType::Diamond, MostIcons, StartOf(beginPoint), *diamondTran, std::move(callBack));
}

void BuildMainUIPanel::ShowGetDianChiRewardAnim(Action callBack) {
    Fly(FlyObjType::DianChi, 1, StartOf(nullptr), *dianChiTran, std::move(callBack));
}

void BuildMainUIPanel::ShowGetDianChiRewardAnim(Vec3 beginPoint, Action callBack) {
    Fly(FlyObjType::DianChi, 1, PanelPointOnScreen(beginPoint), *dianChiTran, std::move(callBack));
}

void BuildMainUIPanel::ShowGetZhuangBeiMoneyRewardAnim(int count, Action callBack) {
    // Here the count does set the number of icons, within the limits that Fly applies.
    Fly(FlyObjType::ZhuangBeiMoney, count, StartOf(nullptr), *zhuangBeiMoneyTran, std::move(callBack));
}

void BuildMainUIPanel::ShowGetZhuangBeiMoneyRewardAnim(Vec3 beginPoint, Action callBack, int count) {
    Fly(FlyObjType::ZhuangBeiMoney, count, PanelPointOnScreen(beginPoint), *zhuangBeiMoneyTran, std::move(callBack));
}

void BuildMainUIPanel::ShowDianChiFullAnim() {
    // Ends a pulse still running, so that the new one starts from the basic scale and not from a
    // half-shrunk icon.
    ResetDianChiIcon();
    Tween::Scale(*dianChiTran, FullPulseScale, FullPulseBeat).Loops(Tween::Endless);
    // The loop has no end of its own; this reset stops it after one second.
    Delay(FullPulseTime, [this] { ResetDianChiIcon(); });
}

void BuildMainUIPanel::ResetDianChiIcon() {
    // The tween goes first, or it would overwrite the restored scale on its next step.
    Tween::KillAll(*dianChiTran);
    dianChiTran->SetLocalScale(dianChiBasicScale);
}

} // namespace kelp
