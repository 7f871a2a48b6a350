/*
 * Declares the sheet that puts one product and its price to the player and hands back a yes or no;
 * as a Takeover it stops game time meanwhile.
 */
#pragma once

#include "standins/Takeover.h"

namespace kelp {

class Button;
class Image;
class Text;
struct StoreProduct;

/// The test store's question whether to buy.
class StoreSheet : public Takeover {
public:
    KELP_FIELDS(imgProduct, textProduct, textPrice, btnBuy, btnCancel)

    void Show(const StoreProduct& product, const std::string& price, std::function<void(bool isBought)> onAnswer);

private:
    Ref<Image> imgProduct;
    Ref<Text> textProduct;
    Ref<Text> textPrice;
    Ref<Button> btnBuy;
    Ref<Button> btnCancel;
};

} // namespace kelp
