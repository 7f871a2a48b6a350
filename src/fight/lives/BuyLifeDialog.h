#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class Text;

/// Sells lives for diamonds or, a few times a day, for an ad.
class BuyLifeDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, btnBuyByDiamond, btnBuyByAD, textDiamondLife, textADLife, textADRemain)

    static constexpr int DiamondPrice = 100;

    void Show();

private:
    void OnEnable() override;
    void RefreshUI();
    void ClickBuyLifeByDiamond();
    void ClickBuyLifeByAD();

    Ref<Button> btnBuyByDiamond;
    Ref<Button> btnBuyByAD;
    Ref<Text> textDiamondLife;
    Ref<Text> textADLife;
    Ref<Text> textADRemain;
};

} // namespace kelp
