#pragma once

#include "engine/canvas/Layout.h"

namespace kelp {

/// Places the active children of its object.
class LayoutGroup : public LayoutPart, public LayoutSource {
public:
    KELP_FIELDS(padding, align)

    /// Places the children along one axis: called for x, then for y.
    virtual void Arrange(Axis axis) = 0;
    float PreferredSize(Axis /*axis*/) const override { return -1; }

    Vec4 padding{0};                     // left, top, right, bottom
    Alignment align = Alignment::Center; // of the children, where they leave room

protected:
    void OnRectChange() override { MarkDirty(); }
    void OnChildrenChange() override { MarkDirty(); }

    /// The children that are switched on and not ignored.
    std::vector<UiRect*> Items() const;
    float Padding(Axis axis) const { return padding[axis] + padding[axis + 2]; }
    /// The length inside the padding.
    float Room(Axis axis) const;
    /// Where something of this length starts when it is aligned, from the left or top edge.
    float AlignedStart(Axis axis, float length) const;
    /// `start` is measured from the left or top edge. The child becomes anchored to that edge.
    static void Place(UiRect& child, Axis axis, float start, float length);
};

/// A row or a column. Children keep their own sizes unless it is told otherwise.
class LinearLayout : public LayoutGroup {
public:
    KELP_FIELDS_FROM(LayoutGroup, spacing, controlWidth, controlHeight, expandWidth, expandHeight)

    void Arrange(Axis axis) override;
    float PreferredSize(Axis axis) const override;

    float spacing = 0;
    bool controlWidth = false, controlHeight = false; // children get their preferred size
    bool expandWidth = false, expandHeight = false;   // children fill the group: across it each, along it together

protected:
    explicit LinearLayout(Axis along) : along(along) {}

private:
    bool Expands(Axis axis) const { return axis == AxisX ? expandWidth : expandHeight; }
    float ShareOf(const UiRect& child) const;
    float LengthOf(const UiRect& child, Axis axis) const;

    Axis along;
};

/// A row, from left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(AxisX) {}
};

/// A column, from the top down.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(AxisY) { align = Alignment::Top; }
};

/// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    KELP_FIELDS_FROM(LayoutGroup, cellSize, spacing, columns, rows)

    GridLayout() { align = Alignment::Top; }

    void Arrange(Axis axis) override;
    float PreferredSize(Axis axis) const override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0; // with neither columns nor rows given, as many columns as fit
    int rows = 0;

private:
    Vec2Int CountCells(int items) const;
    float LengthOf(int cells, Axis axis) const;
};

} // namespace kelp
