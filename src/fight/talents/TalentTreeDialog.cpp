/*
 * Builds the talent tree from its table inside a fresh copy of a scroll view, and ties the lines,
 * the light and the scroll position to the node to buy. The steps of Show depend on each other:
 * the view must exist before items are laid out in it, and the items before the view can jump to
 * one. LayoutItems ends in RefreshAll, which also runs after a purchase and picks
 * currentTalentItem; OnLateFrame keeps the back image level with that item while the list scrolls.
 */
#include "fight/talents/TalentTreeDialog.h"

#include "core/ads/ADMudule.h"
#include "core/app/ComponentSingleton.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "fight/talents/TalentItem.h"
#include "fight/talents/TalentSystem.h"
#include "ui/toggles/ToggleGroup.h"

namespace kelp {
namespace {

// Canvas units.
constexpr Vec2 offsetSize{450, 350}; // from one column, and from one layer, to the next
constexpr Vec2 startPoint{150, 0};
constexpr float JumpHeight = 578; // of the node to buy above the bottom of the screen

constexpr float MarginInNodes = 3;     // the room round the tree, as a multiple of a node's size
constexpr float ScrollHoldTime = 0.2f; // seconds

/// Where each node stands, measured from the first column and from one layer below the lowest.
struct TreeShape {
    // A node of the same layer goes one column to the right; a change of layer starts again at the
    // left, one row up. Layers 1, 1, 2 give (0, 350), (450, 350), (0, 700) and an extent of (450,
    // 700). The nodes of a layer must therefore stand together in the table.
    explicit TreeShape(const std::vector<TalentUpData>& nodes) {
        int layer = -1;
        Vec2 place{0};
        for (const TalentUpData& node : nodes) {
            place = node.upLayer == layer ? Vec2(place.x + offsetSize.x, place.y) : Vec2(0, place.y + offsetSize.y);
            layer = node.upLayer;
            places.push_back(place);
            extent = glm::max(extent, place);
        }
    }

    std::vector<Vec2> places;
    Vec2 extent{0};
};

void SetHeight(UiRect& rect, float height) {
    rect.SetSize({rect.Size().x, height});
}

float Rise(const TalentItem& from, const TalentItem& to) {
    return to.GetTransform().LocalPosition().y - from.GetTransform().LocalPosition().y;
}

} // namespace

KELP_COMPONENT(TalentTreeDialog);

void TalentTreeDialog::Show(Action callBack, TalentPageType showPage) {
    Activate();
    // A hold left from an earlier showing would switch scrolling on in the new view before its
    // time.
    StopRoutines();
    closeCallBack = std::move(callBack);
    MakeScrollView();
    StartRoutine(HoldScrolling());
    LayoutItems();
    // With nothing left to buy, OnLateFrame does not touch the image and it stays at this height.
    StretchBackImageTo(*centerPoint);
    JumpCurrentItem();
    btnToggleGroup->Init(static_cast<int>(showPage));
    OnToggleChange(static_cast<int>(showPage));
}

void TalentTreeDialog::OnEnable() {
    WhileActive(btnToggleGroup->OnToggleChange, [this](int index) { OnToggleChange(index); });
    ADMudule::HideBanner();
}

void TalentTreeDialog::OnDisable() {
    if (ComponentSingletonBase::IsQuiting()) return;
    ADMudule::ShowBanner();
    Invoke(closeCallBack);
}

void TalentTreeDialog::OnLateFrame() {
    if (currentTalentItem) StretchBackImageTo(currentTalentItem->GetTransform());
}

void TalentTreeDialog::OnToggleChange(int index) {
    for (int page = 0; page < std::ssize(panelObjs); ++page) panelObjs[page]->SetActive(page == index);
}

void TalentTreeDialog::MakeScrollView() {
    // Takes the old items with it, and the lines that were moved out of them into the list.
    if (itemsScrollRect) itemsScrollRect->Object().Destroy();
    itemsScrollRect = &Instantiate(*talentsScrollRectTpl, talentsScrollRectTpl->GetTransform().Parent());
    itemsScrollRect->Object().SetActive(true);
}

// The finger that drove into the bay may still be moving.
Routine TalentTreeDialog::HoldScrolling() {
    itemsScrollRect->SetEnabled(false);
    co_yield Wait::Seconds(ScrollHoldTime);
    itemsScrollRect->SetEnabled(true);
}

void TalentTreeDialog::LayoutItems() {
    // The copied view brings its own sample item, which stays hidden and is only cloned; at(0)
    // throws if there is none.
    const TalentItem& original =
        *itemsScrollRect->Object().FindAllInChildren<TalentItem>(Search::IncludeInactive).at(0);
    original.Object().SetActive(false);
    talentItems.clear();
    // RefreshAll only ever sets this, and a line keeps the first item it gets, so items of the
    // destroyed view must be dropped here.
    currentTalentItem = nullptr;
    lineInfo1 = lineInfo2 = {};

    std::vector<TalentUpData>& nodes = GetSystem<TalentSystem>().GetAllTalentUpDatas();
    const TreeShape shape(nodes);
    const Vec2 nodeSize = original.GetRect().Size();
    const Vec2 treeSize = shape.extent + MarginInNodes * nodeSize;
    UiRect& parent = original.GetTransform().Parent()->GetRect();
    SetHeight(*itemsScrollRect->content, treeSize.y);
    SetHeight(parent, treeSize.y);
    parent.SetLocalPosition({parent.LocalPosition().x, -treeSize.y / 2, 0});

    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const bool startsLayer = i == 0 || nodes[i].upLayer != nodes[i - 1].upLayer;
        TalentItem& item = Instantiate(original, &parent);
        // Places count from a corner of the tree, so half its size is taken off to measure from
        // the middle. With nodes of 200 by 200 and an extent of (450, 700) the tree is (1050,
        // 1300), and the place (0, 350) lands at (-175, -100).
        item.GetTransform().SetLocalPosition(Vec3(startPoint + nodeSize + shape.places[i] - treeSize / 2.0f, 0));
        item.Initialize(nodes[i], *this);
        // The bar marks a rise in the limit, not each layer: layers 1, 2, 3 with limits 1, 1, 3
        // show it on the first and the third.
        item.SetLeftItem(startsLayer && (i == 0 || nodes[i].levelLimit != nodes[i - 1].levelLimit));
        item.SetLimitLevel(nodes[i].levelLimit);
        item.Object().SetActive(true);
        talentItems.emplace_back(&item);

        LineInfo& line = startsLayer ? lineInfo1 : lineInfo2;
        if (!line.first) line.first = &item;
        line.last = &item;
    }
    RefreshAll();
}

void TalentTreeDialog::RefreshAll() {
    for (const Ref<TalentItem>& item : talentItems) {
        item->Refresh();
        // There is no break, so the last node on sale wins: while both nodes of a layer are
        // unbought it is the second, then the first.
        if (item->IsWaitUpgrading()) currentTalentItem = item;
    }
    RenderLineBk(lineInfo1, 0);
    RenderLineBk(lineInfo2, 1);
}

void TalentTreeDialog::RenderLineBk(const LineInfo& line, int column) {
    if (!line.first) return;
    line.first->EnabelLineBack(Rise(*line.first, *line.last));
    // Rise compares heights only, so the node to buy may stand in the other column.
    if (currentTalentItem) line.first->EnabelLine(Rise(*line.first, *currentTalentItem), column);
}

void TalentTreeDialog::JumpCurrentItem() {
    if (!currentTalentItem) return;
    UiRect& content = *itemsScrollRect->content;
    // How far below the top edge the node should appear. In a viewport 1920 high that is 1342: a
    // node at -3000 moves the content to 1658, while one at -1000 would need -342 and is held at
    // 0.
    const float belowTop = itemsScrollRect->Viewport().Size().y - JumpHeight;
    const float nodeY = currentTalentItem->GetRect().AnchoredPosition().y;
    content.SetAnchoredPosition({content.AnchoredPosition().x, std::max(0.0f, -nodeY - belowTop)});
}

void TalentTreeDialog::StretchBackImageTo(const Transform& point) {
    const Vec3 position = backImage->Position();
    backImage->SetPosition({position.x, point.Position().y, position.z});
    // Once moved, the image's height above its anchor is also the height it needs. A point that
    // has scrolled below the anchor gives 0 instead of a negative size.
    SetHeight(*backImage, std::max(0.0f, backImage->AnchoredPosition().y));
}

} // namespace kelp
