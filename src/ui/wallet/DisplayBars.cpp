/*
 * Each bar is tied to one wallet balance by its Cell override, shows it when enabled and follows
 * its changes. A fall is shown at once, while a rise waits for its icons to land if the bar has a
 * unit. flightsUnderway tells the last landing, which shows the true balance, from earlier ones.
 */
#include "ui/wallet/DisplayBars.h"

#include "core/app/App.h"
#include "core/audio/AudioClipHelper.h"
#include "engine/canvas/Button.h"
#include "engine/scene/SceneObject.h"
#include "ui/numbers/NumberDisplayer.h"

namespace kelp {

KELP_COMPONENT(CoinDisplayBar);
KELP_COMPONENT(DiamondDisplayBar);
KELP_COMPONENT(GemDisplayBar);
KELP_COMPONENT(ZhuangBeiMoneyDisplayBar);

namespace {

constexpr int MaxFlyingIcons = 20;

AppCurrencyModel& Wallet() {
    return App::Instance().CurrencyModel;
}

WalletNeeds& Links() {
    return Needs<WalletNeeds>();
}

} // namespace

KELP_NEEDS(WalletNeeds);

void CurrencyDisplayBar::OnEnable() {
    _displayer->ResetNumber(Cell().Value());
    WhileActive(Cell().OnValueChange, [this](int oldValue, int newValue) { OnValueChange(oldValue, newValue); });
    WhileActive(_btnAdd->OnClick, [this] { OnClickAdd(); });
}

void CurrencyDisplayBar::OnValueChange(int oldValue, int newValue) {
    if (!_unit || newValue <= oldValue) return ShowNumber(newValue);
    // Counted before Play, which may complete at once and call OnFlightEnd before it returns.
    ++flightsUnderway;
    // The difference is taken in 64 bits because two ints far apart would overflow. A credit of 5
    // flies 5 icons, one of 300 flies 20.
    const int icons = std::min(SaturateToInt(std::int64_t{newValue} - oldValue), MaxFlyingIcons);
    _unit->Play(flyType, icons, IfAlive(this, [this, newValue] { OnFlightEnd(newValue); }));
}

// The balance may have been spent since the flight began, and a short flight may overtake a long one.
void CurrencyDisplayBar::OnFlightEnd(int newValue) {
    const int balance = Cell().Value();
    // Say 100 rises to 150 and then to 170, and the second flight lands first: it shows 170, and
    // the first, landing last, shows the balance of 170 rather than its own 150.
    ShowNumber(--flightsUnderway == 0 ? balance : std::min(std::max(newValue, _displayer->Number()), balance));
    AudioClipHelper::Instance().PlayCoin();
}

void CurrencyDisplayBar::ShowNumber(int value) {
    _displayer->SetNumber(value);
}

void CurrencyDisplayBar::OnClickAdd() {
    Links().openShop();
}

void CurrencyDisplayBar::FollowShopOpening() {
    const auto refresh = [this] { _btnAdd->Object().SetActive(Links().canShowShop()); };
    WhileActive(Links().followShopOpening(this, refresh));
    // The shop may have been built before this bar subscribed, so the button is also set now.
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

void CoinDisplayBar::OnEnable() {
    CurrencyDisplayBar::OnEnable();
    FollowShopOpening();
}

void DiamondDisplayBar::OnEnable() {
    CurrencyDisplayBar::OnEnable();
    FollowShopOpening();
}

} // namespace kelp
