#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class ScrollView;
class TalentItem;
class ToggleGroup;

KELP_ENUM(TalentPageType, Talent, Equip);

/// The mecha's growth screen: the talent tree, which grows upwards, and the equipment page.
class TalentTreeDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, talentsScrollRectTpl, centerPoint, backImage, panelObjs, btnToggleGroup)

    /// Builds the tree afresh, scrolled to the next node to buy. `callBack` runs as the screen closes.
    void Show(Action callBack = {}, TalentPageType showPage = TalentPageType::Talent);
    /// After a purchase.
    void RefreshAll();

private:
    /// The ends of a column of nodes.
    struct LineInfo {
        Ref<TalentItem> first, last;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnToggleChange(int index);

    void MakeScrollView();
    Routine HoldScrolling();
    void LayoutItems();
    void RenderLineBk(const LineInfo& line, int column);
    void JumpCurrentItem();
    void StretchBackImageTo(const Transform& point);

    Ref<ScrollView> talentsScrollRectTpl;
    Ref<Transform> centerPoint;
    Ref<UiRect> backImage;                   // lights the screen from its bottom up to the node to buy
    std::vector<Ref<SceneObject>> panelObjs; // by TalentPageType
    Ref<ToggleGroup> btnToggleGroup;

    Ref<ScrollView> itemsScrollRect;
    std::vector<Ref<TalentItem>> talentItems;
    Ref<TalentItem> currentTalentItem; // the node to buy next
    LineInfo lineInfo1, lineInfo2;
    Action closeCallBack;
};

} // namespace kelp
