#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Button;
class Image;
class Text;
struct IAPItemData;

/// Sells any catalogue row as it stands, for cash or diamonds, without the shop's bonuses and limits.
class ShopEntry : public Component {
public:
    KELP_FIELDS(icon, yellowBGObj, textInfo, btnBuy, textCashPrice, btnExchange, textExchangePrice)

    void Refresh(const IAPItemData& row);

    const IAPItemData* ItemData = nullptr;

private:
    void OnEnable() override;
    void ClickBuy();
    void ClickExchange();

    Ref<Image> icon;
    Ref<SceneObject> yellowBGObj;
    Ref<Button> btnBuy, btnExchange;
    Ref<Text> textInfo, textCashPrice, textExchangePrice;
};

} // namespace kelp
