#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class Image;
class SelectImage;
class Text;

/// One kind of weapon's share of the last fight's damage.
class IGStaticItem : public Component {
public:
    KELP_FIELDS(iconSelect, sliderImage, nameText, progressText)

    void Initialize(int kind);
    static std::int64_t GetTotalHurt();
    /// From 0 to 1; 0 when nothing was hurt.
    float GetProgress() const;

private:
    int id = 0; // the kind of weapon
    Ref<SelectImage> iconSelect;
    Ref<Image> sliderImage;
    Ref<Text> nameText;
    Ref<Text> progressText;
};

/// Lists the kinds of weapon by the damage they did in the last fight.
class InGameStaticsDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, iGStaticItemTpl)

    void Show();
    /// Kinds run from 0, the main gun, to 8; any other did no damage.
    static int GetHurtCount(int id);
    /// Largest first.
    static void SortHurtItems(std::vector<int>& ids);

private:
    void AwakeHandle() override;

    Ref<IGStaticItem> iGStaticItemTpl;
};

} // namespace kelp
