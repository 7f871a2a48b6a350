#pragma once

#include "core/app/Needs.h"
#include "core/save/PersistenceData.h"
#include "ui/wallet/CoinFlyAnim.h"

namespace kelp {

class Button;
class IntNumberDisplayer;

/// What the wallet's bars ask of the shop.
struct WalletNeeds {
    Need<void()> openShop{"WalletNeeds.openShop"};
    /// Whether the shop has been built, which its plus buttons wait for.
    Need<bool()> canShowShop{"WalletNeeds.canShowShop"};
    /// Calls `refresh` whenever the shop may have been built, until the owner is gone.
    Need<Subscription(Owner owner, Action refresh)> followShopOpening{"WalletNeeds.followShopOpening"};
};

/// Shows one saved balance with an add button. A credit first flies icons to the bar, then counts up.
class CurrencyDisplayBar : public Component {
public:
    KELP_FIELDS(_displayer, _unit, _btnAdd)

protected:
    explicit CurrencyDisplayBar(FlyObjType flyType) : flyType(flyType) {}

    virtual PersistenceData<int>& Cell() const = 0;
    /// Opens the shop, unless overridden.
    virtual void OnClickAdd();
    virtual void ShowNumber(int value);
    void OnEnable() override;
    /// Shows the add button only once the shop has been built.
    void FollowShopOpening();

    Ref<IntNumberDisplayer> _displayer;
    Ref<Button> _btnAdd;

private:
    void OnValueChange(int oldValue, int newValue);
    void OnFlightEnd(int newValue);

    Ref<CoinFlyUnit> _unit; // optional
    const FlyObjType flyType;
    int flightsUnderway = 0;
};

class CoinDisplayBar : public CurrencyDisplayBar {
public:
    CoinDisplayBar() : CurrencyDisplayBar(FlyObjType::Coin) {}

private:
    PersistenceData<int>& Cell() const override;
    void OnEnable() override;
};

class DiamondDisplayBar : public CurrencyDisplayBar {
public:
    DiamondDisplayBar() : CurrencyDisplayBar(FlyObjType::Diamond) {}

private:
    PersistenceData<int>& Cell() const override;
    void OnEnable() override;
};

class GemDisplayBar : public CurrencyDisplayBar {
public:
    GemDisplayBar() : CurrencyDisplayBar(FlyObjType::Gem) {}

private:
    PersistenceData<int>& Cell() const override;
};

class ZhuangBeiMoneyDisplayBar : public CurrencyDisplayBar {
public:
    ZhuangBeiMoneyDisplayBar() : CurrencyDisplayBar(FlyObjType::ZhuangBeiMoney) {}

private:
    PersistenceData<int>& Cell() const override;
};

} // namespace kelp
