#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "engine/render/Sprite.h"
#include "ui/dialogs/Dialog.h"

namespace kelp {

class UpgradeItem;

/// How one weapon grows. Each list has an entry for each stage.
struct WeaponTipData {
    static constexpr int StageCount = 3;

    KELP_FIELDS(id, nameTags, describeTags, starInfos, icons)
    void AfterRead(const DataReader& reader) const;
    int ID() const { return id; }

    int id = 0;
    std::vector<TextTag> nameTags;
    std::vector<TextTag> describeTags;
    std::vector<Vec2Int> starInfos; // lit stars, and all of them
    std::vector<Sprite> icons;
};

/// The rows of the weapon guide.
class WeaponTipDataConfig : public ScriptableConfigGroup<WeaponTipData, WeaponTipDataConfig> {};

/// One row of the guide: a card for each stage.
class WeaponTipItem : public Component {
public:
    KELP_FIELDS(id, upgradeItem1, upgradeItem2, upgradeItem3)

private:
    void OnEnable() override;

    int id = 0; // a row of WeaponTipDataConfig
    Ref<UpgradeItem> upgradeItem1;
    Ref<UpgradeItem> upgradeItem2;
    Ref<UpgradeItem> upgradeItem3;
};

/// The weapon guide. Its rows fill themselves.
class WeaponTipsDialog : public Dialog {
public:
    void Show() { Activate(); }
};

} // namespace kelp
