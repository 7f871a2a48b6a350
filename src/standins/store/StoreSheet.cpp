/*
 * Fills the sheet with a product and sends the tapped button's answer, true for buying, to the
 * caller's callback.
 */
#include "standins/store/StoreSheet.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "standins/store/StoreService.h"

namespace kelp {

KELP_COMPONENT(StoreSheet);

void StoreSheet::Show(const StoreProduct& product, const std::string& price, std::function<void(bool)> onAnswer) {
    // Without an icon the image keeps the sprite it had.
    if (product.icon) imgProduct->SetSprite(product.icon);
    textProduct->SetText(product.title.empty() ? product.id : product.title);
    textPrice->SetText(price);
    const auto answer = [this, onAnswer](bool isBought) {
        // Closes first, so game time runs again before the callback acts on the answer.
        Close();
        onAnswer(isBought);
    };
    WhileActive(btnBuy->OnClick, [answer] { answer(true); });
    WhileActive(btnCancel->OnClick, [answer] { answer(false); });
}

} // namespace kelp
