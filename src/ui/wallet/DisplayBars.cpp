#include "ui/wallet/DisplayBars.h"

#include "core/app/App.h"
#include "core/audio/AudioClipHelper.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "fight/lives/BuyLifeDialog.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "home/records/BuildingSystem.h"
#include "meta/shop/ShopSystem.h"
#include "meta/shop/screens/ShopDialog.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/numbers/NumberDisplayer.h"

namespace kelp {

KELP_COMPONENT(CoinDisplayBar);
KELP_COMPONENT(DiamondDisplayBar);
KELP_COMPONENT(GemDisplayBar);
KELP_COMPONENT(ZhuangBeiMoneyDisplayBar);
KELP_COMPONENT(DianChiDisplayBar);

namespace {

constexpr int MaxFlyingIcons = 20;

AppCurrencyModel& Wallet() {
    return App::Instance().CurrencyModel;
}

} // namespace

void CurrencyDisplayBar::OnEnable() {
    _displayer->ResetNumber(Cell().Value());
    WhileActive(Cell().OnValueChange, [this](int oldValue, int newValue) { OnValueChange(oldValue, newValue); });
    WhileActive(_btnAdd->OnClick, [this] { OnClickAdd(); });
}

void CurrencyDisplayBar::OnValueChange(int oldValue, int newValue) {
    if (!_unit || newValue <= oldValue) return ShowNumber(newValue);
    ++flightsUnderway;
    const int icons = std::min(SaturateToInt(std::int64_t{newValue} - oldValue), MaxFlyingIcons);
    _unit->Play(flyType, icons, IfAlive(this, [this, newValue] { OnFlightEnd(newValue); }));
}

// The balance may have been spent since the flight began, and a short flight may overtake a long one.
void CurrencyDisplayBar::OnFlightEnd(int newValue) {
    const int balance = Cell().Value();
    ShowNumber(--flightsUnderway == 0 ? balance : std::min(std::max(newValue, _displayer->Number()), balance));
    AudioClipHelper::Instance().PlayCoin();
}

void CurrencyDisplayBar::ShowNumber(int value) {
    _displayer->SetNumber(value);
}

void CurrencyDisplayBar::OnClickAdd() {
    GetDialog<ShopDialog>().Show();
}

void CurrencyDisplayBar::FollowShopOpening() {
    const auto refresh = [this] { _btnAdd->Object().SetActive(GetSystem<ShopSystem>().CanShowShop()); };
    WhileActive(GetSystem<BuildingSystem>().OnBuildingLevelUpAction, refresh);
    refresh();
}

PersistenceData<int>& CoinDisplayBar::Cell() const {
    return Wallet().Coin;
}
PersistenceData<int>& DiamondDisplayBar::Cell() const {
    return Wallet().Diamond;
}
PersistenceData<int>& GemDisplayBar::Cell() const {
    return Wallet().Gem;
}
PersistenceData<int>& ZhuangBeiMoneyDisplayBar::Cell() const {
    return Wallet().ZhuangBeiMoney;
}
PersistenceData<int>& DianChiDisplayBar::Cell() const {
    return GetSystem<JiJiaLifeSystem>().LifeCount;
}

void CoinDisplayBar::OnEnable() {
    CurrencyDisplayBar::OnEnable();
    FollowShopOpening();
}

void DiamondDisplayBar::OnEnable() {
    CurrencyDisplayBar::OnEnable();
    FollowShopOpening();
}

void DianChiDisplayBar::OnEnable() {
    CurrencyDisplayBar::OnEnable();
    CheckFull();
    WhileActive(LocalizationEvent::OnLanguageChangedEvent(), [this] { CheckFull(); });
    // The displayer below is enabled after this, and writes its number over the word.
    After(this, Wait::Frame(), [this] { CheckFull(); });
}

void DianChiDisplayBar::OnClickAdd() {
    GetDialog<BuyLifeDialog>().Show();
}

void DianChiDisplayBar::ShowNumber(int value) {
    CurrencyDisplayBar::ShowNumber(value);
    CheckFull();
}

void DianChiDisplayBar::CheckFull() {
    const bool isFull = GetSystem<JiJiaLifeSystem>().LifeIsFull();
    _btnAdd->Object().SetActive(!isFull);
    if (!isFull) return;
    _displayer->HandleOldAnim();
    _textNum->SetText(LocalizationManager::GetTextByTag("full"));
}

} // namespace kelp
