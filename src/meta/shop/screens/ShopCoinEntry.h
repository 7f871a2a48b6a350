#pragma once

#include "core/time/WallInterval.h"
#include "engine/scene/Component.h"

namespace kelp {

class Button;
class Image;
class Text;
struct IAPItemData;

/// Some hours of the base's income in coins: for diamonds, or a few times a day for nothing or an ad.
class ShopCoinEntry : public Component {
public:
    KELP_FIELDS(icon, textCount, btnBuy, btnFree, btnAD, textPrice, textCountDown, countDownPanel, textDes)

    /// Before the row is first shown.
    void Init(const IAPItemData& row);

    const IAPItemData* ItemData = nullptr;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Refresh();
    void ClickBuy();
    void ClickFree();
    void ClickAD();

    Ref<Image> icon;
    Ref<Button> btnBuy, btnFree, btnAD;
    Ref<Text> textCount, textPrice, textCountDown, textDes;
    Ref<SceneObject> countDownPanel;
    WallInterval countdownInterval{1};
};

/// The shop's coin rows.
class ShopCoinPanel : public Component {
public:
    KELP_FIELDS(itemRoot, coinEntry)

    /// Only the first call builds anything.
    void CreateAllCoinEntry(const std::vector<const IAPItemData*>& rows);

private:
    Ref<Transform> itemRoot;
    Ref<ShopCoinEntry> coinEntry;
    std::vector<Ref<ShopCoinEntry>> shopCoinEntries;
};

} // namespace kelp
