#pragma once

#include "core/save/PersistenceData.h"
#include "ui/wallet/CoinFlyAnim.h"

namespace kelp {

class Button;
class IntNumberDisplayer;
class Text;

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

/// The mecha's lives. When they are full it says so, and offers no more.
class DianChiDisplayBar : public CurrencyDisplayBar {
public:
    KELP_FIELDS_FROM(CurrencyDisplayBar, _textNum)

    DianChiDisplayBar() : CurrencyDisplayBar(FlyObjType::DianChi) {}

private:
    PersistenceData<int>& Cell() const override;
    void OnClickAdd() override;
    void ShowNumber(int value) override;
    void OnEnable() override;
    void CheckFull();

    Ref<Text> _textNum;
};

} // namespace kelp
