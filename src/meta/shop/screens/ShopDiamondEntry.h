#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Button;
class Image;
class Text;
struct IAPItemData;

/// A diamond pack, with its bonus until it has been bought once.
class ShopDiamondEntry : public Component {
public:
    KELP_FIELDS(icon, textCount, btnBuy, textPrice, doublePanel, textDoubleCount)

    void Init(const IAPItemData& row);

    const IAPItemData* ItemData = nullptr;

private:
    void OnEnable() override;
    void RefreshDouble();

    Ref<Image> icon;
    Ref<Text> textCount;
    Ref<Button> btnBuy;
    Ref<Text> textPrice;
    Ref<SceneObject> doublePanel;
    Ref<Text> textDoubleCount;
};

/// The shop's diamond packs.
class ShopDiamondPanel : public Component {
public:
    KELP_FIELDS(diamondItemRoot, diamondEntry)

    /// Only the first call builds anything.
    void CreateAllDiamondEntry(const std::vector<const IAPItemData*>& rows);

private:
    Ref<Transform> diamondItemRoot;
    Ref<ShopDiamondEntry> diamondEntry;
    std::vector<Ref<ShopDiamondEntry>> shopDiamondEntries;
};

} // namespace kelp
