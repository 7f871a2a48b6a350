#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Button;
class Image;
class SelectImage;
class SelectObject;
class TalentTreeDialog;
class Text;
struct TalentUpData;

/// One node of the talent tree on the screen. The lowest node of a column also carries the column's lines.
class TalentItem : public Component {
public:
    KELP_FIELDS(previewButton, upImage, backImage, talentImage, dataImage, nameText, lineSelectImage, lineImage,
                lineBkImage, llineBkImage, limitLevelText, fxSelectObject)

    void Initialize(TalentUpData& data, TalentTreeDialog& dialog);
    void Refresh();
    /// In the current layer, and not yet bought.
    bool IsWaitUpgrading() const;
    /// The caller takes the price.
    void UnlockItem();
    TalentUpData& GetTalentUpData() const { return *talentUpData; }

    /// The line along the whole column.
    void EnabelLineBack(float height);
    /// The lit part of that line.
    void EnabelLine(float height, int column);
    /// Whether it shows the bar that says which player level the tree needs from here up.
    void SetLeftItem(bool showsLimit);
    void SetLimitLevel(int level);

private:
    void OnEnable() override;

    Ref<Button> previewButton;
    Ref<Image> upImage; // marks a node that can be bought now
    Ref<Image> backImage;
    Ref<Image> talentImage;
    Ref<Image> dataImage;
    Ref<Text> nameText;
    Ref<SelectImage> lineSelectImage;
    Ref<Image> lineImage;
    Ref<Image> lineBkImage;
    Ref<Image> llineBkImage;
    Ref<Text> limitLevelText;
    Ref<SelectObject> fxSelectObject;

    TalentUpData* talentUpData = nullptr;
    Ref<TalentTreeDialog> hostDialog;
};

} // namespace kelp
