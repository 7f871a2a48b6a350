/*
 * Writes a good's icon and count into one entry of a panel; the variant with progress adds the
 * maximum and a bar.
 */
#include "home/panels/NeedResourceItem.h"

#include "core/goods/GoodsConfig.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace kelp {

KELP_COMPONENT(NeedResourceItem);
KELP_COMPONENT(NeedResourceItemWithProgress);

void ShowNativeSprite(Image& image, const Sprite& sprite) {
    image.SetSprite(sprite);
    // Must follow SetSprite, because the size is taken from the sprite now set.
    image.SetNativeSize();
}

void NeedResourceItem::Refresh(const ResourceInfoData& data) {
    ShowNativeSprite(*imgIcon, GoodsConfig::Instance().Get(data.itemID).Icon);
    textCount->SetText(std::to_string(data.count));
}

void NeedResourceItemWithProgress::Refresh(const ResourceInfoData& data, int maxCount) {
    ShowNativeSprite(*imgIcon, GoodsConfig::Instance().Get(data.itemID).Icon);
    textCount->SetText(Format("{0}/{1}", data.count, maxCount));
    // Both casts keep the fraction: 3 of 4 fills 0.75, where integer division would give 0.
    if (imgProgress) imgProgress->SetFillAmount(static_cast<float>(data.count) / static_cast<float>(maxCount));
}

} // namespace kelp
