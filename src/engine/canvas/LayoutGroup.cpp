/*
 * Places the children of a group along one axis at a time. Items picks the children that take
 * part, the subclass works out a start and a length for each, and Place writes them into the
 * rectangle. Starts are measured from the left edge for widths and from the top edge for heights.
 * PreferredSize uses the same lengths as Arrange, so a fitter on the group and the group itself
 * agree.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(HorizontalLayout);
KELP_COMPONENT(VerticalLayout);
KELP_COMPONENT(GridLayout);

namespace {

constexpr float Slack = 0.01f; // canvas units, so that rounding does not cost a grid a column

int DivideUp(int count, int by) {
    // Rounds up: 7 items by 3 make 3 rows.
    return (count + by - 1) / by;
}

} // namespace

std::vector<UiRect*> LayoutGroup::Items() const {
    std::vector<UiRect*> items;
    for (Transform* child : GetTransform().Children()) {
        const SceneObject& object = child->Object();
        // Only the child's own switch counts, so a group under an inactive parent still measures
        // its children.
        if (!child->AsRect() || !object.IsActiveSelf() || object.IsDoomed()) continue;
        const auto* item = object.Find<LayoutItem>();
        if (!item || !item->IsEnabled() || !item->ignore) items.push_back(child->AsRect());
    }
    return items;
}

float LayoutGroup::Room(Axis axis) const {
    return GetRect().Size()[axis] - Padding(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const Vec2 point = PointOf(align);
    // The free room is split by the alignment: with 300 of room, a length of 100 and a fraction of
    // 0.5, the start is 100 past the padding. It is negative when the content is too long, which
    // then sticks out according to the alignment.
    return padding[axis] + (Room(axis) - length) * (axis == AxisX ? point.x : 1 - point.y);
}

void LayoutGroup::Place(UiRect& child, Axis axis, float start, float length) {
    Vec2 min = child.AnchorMin(), max = child.AnchorMax();
    // Both anchors go to the left or top edge, so SetLength takes the length as it is and the
    // position counts from that edge.
    min[axis] = max[axis] = axis == AxisX ? 0 : 1;
    child.SetAnchors(min, max);
    Layout::SetLength(child, axis, length);
    Vec2 position = child.AnchoredPosition();
    // The position is that of the pivot, and y runs upwards: start 10, length 40 and pivot 0.5
    // give 30 for x and -30 for y.
    position[axis] = (axis == AxisX ? start : -start - length) + length * child.Pivot()[axis];
    child.SetAnchoredPosition(position);
}

float LinearLayout::ShareOf(const UiRect& child) const {
    const auto* item = child.Object().Find<LayoutItem>();
    // A flexible share holds even for a child with a given length, which then grows from that
    // length.
    if (item && item->flexible > 0) return item->flexible;
    const bool isFixed = item && (along == AxisX ? item->width : item->height);
    return Expands(along) && !isFixed ? 1 : 0;
}

// A child that shares the spare room starts from nothing: its present size is only its share of last time.
float LinearLayout::LengthOf(const UiRect& child, Axis axis) const {
    const auto* item = child.Object().Find<LayoutItem>();
    if (item)
        if (const std::optional<float> given = axis == AxisX ? item->width : item->height) return *given;
    if (axis == along && ShareOf(child) > 0) return 0;
    const bool controlled = axis == AxisX ? controlWidth : controlHeight;
    return controlled ? Layout::PreferredSize(child, axis) : Layout::FittedSize(child, axis);
}

float LinearLayout::PreferredSize(Axis axis) const {
    const std::vector<UiRect*> items = Items();
    float length = 0;
    for (const UiRect* child : items)
        length = axis == along ? length + LengthOf(*child, axis) : std::max(length, LengthOf(*child, axis));
    // Gaps lie only between items: three items have two.
    if (axis == along && !items.empty()) length += spacing * static_cast<float>(items.size() - 1);
    return length + Padding(axis);
}

void LinearLayout::Arrange(Axis axis) {
    const std::vector<UiRect*> items = Items();
    if (axis != along) {
        for (UiRect* child : items) {
            const float length = Expands(axis) ? Room(axis) : LengthOf(*child, axis);
            Place(*child, axis, AlignedStart(axis, length), length);
        }
        return;
    }
    float shares = 0;
    for (const UiRect* child : items) shares += ShareOf(*child);
    const float needed = PreferredSize(axis) - Padding(axis);
    // Spare room is never negative, so children that need too much overflow and are not shrunk.
    const float spare = shares > 0 ? std::max(Room(axis) - needed, 0.0f) : 0;
    float start = AlignedStart(axis, needed + spare);
    for (UiRect* child : items) {
        // With 200 to spare and shares of 1 and 3, the children gain 50 and 150.
        const float length = LengthOf(*child, axis) + (spare > 0 ? spare * ShareOf(*child) / shares : 0);
        Place(*child, axis, start, length);
        start += length + spacing;
    }
}

Vec2Int GridLayout::CountCells(int items) const {
    // The last cell needs no gap after it, hence the added spacing: room 320 with cells of 100 and
    // gaps of 10 gives 330 / 110, so 3 columns.
    const int fitting = FloorToInt((Room(AxisX) + spacing.x + Slack) / std::max(cellSize.x + spacing.x, 1.0f));
    // Set columns win over set rows, and both over what fits. At least one column keeps the
    // divisions by this number valid.
    const int across = std::max(columns > 0 ? columns : rows > 0 ? DivideUp(items, rows) : fitting, 1);
    return {across, DivideUp(items, across)};
}

float GridLayout::LengthOf(int cells, Axis axis) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

float GridLayout::PreferredSize(Axis axis) const {
    // The count is indexed by axis: columns for the width, rows for the height.
    return LengthOf(CountCells(static_cast<int>(Items().size()))[axis], axis) + Padding(axis);
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<UiRect*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2Int cells = CountCells(count);
    // A list that starts at the top keeps its columns as it fills; any other aligns just the cells it has.
    const int used = axis == AxisX && align != Alignment::Top ? std::min(cells.x, count) : cells[axis];
    const float start = AlignedStart(axis, LengthOf(used, axis));
    for (int i = 0; i < count; ++i) {
        // Cells fill row by row: with 3 columns, item 5 stands in column 2 of row 1, both counted
        // from 0.
        const int cell = axis == AxisX ? i % cells.x : i / cells.x;
        Place(*items[i], axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

} // namespace kelp
