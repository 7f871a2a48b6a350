#pragma once

#include "ui/wallet/DisplayBars.h"

namespace kelp {

class Text;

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
