#pragma once

#include <optional>

#include "engine/canvas/Alignment.h"
#include "engine/scene/Component.h"

namespace kelp {

/// Runs the layout groups and size fitters: those that something changed for, once a frame before drawing.
/// All widths are settled first, then the heights, which for wrapped text depend on them.
class Layout {
public:
    /// Something changed that the layout of this rectangle, or of the groups it stands in, depends on.
    static void MarkDirty(Transform& rect);
    /// Lays out this rectangle and whatever else is waiting. Inactive objects are not laid out.
    static void RebuildNow(Transform& rect);
    /// Lays out whatever is waiting.
    static void Flush();
    /// What its LayoutItem says; else what its group, text or image needs; else the size it has.
    static float PreferredSize(const UiRect& rect, Axis axis);
    /// The size it has, or the one that its SizeFitter will give it.
    static float FittedSize(const UiRect& rect, Axis axis);
    /// Sets its size along one axis, whatever its anchors.
    static void SetLength(UiRect& rect, Axis axis, float length);
};

/// A component that knows how large its rectangle should be.
class LayoutSource {
public:
    /// Negative if it has no wish.
    virtual float PreferredSize(Axis axis) const = 0;

protected:
    ~LayoutSource() = default;
};

/// A component whose coming and going changes the layout. A subclass that overrides the hooks calls them too.
class LayoutPart : public Component {
public:
    /// Call it after changing a field.
    void MarkDirty() const { Layout::MarkDirty(GetTransform()); }

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
};

/// What a child asks of the group it stands in.
class LayoutItem : public LayoutPart {
public:
    KELP_FIELDS(ignore, width, height, flexible)

    bool ignore = false; // the group leaves it alone
    std::optional<float> width, height;
    float flexible = 0; // its share of the room left over in a row or column
};

/// Gives its rectangle its preferred size.
class SizeFitter : public LayoutPart {
public:
    KELP_FIELDS(width, height)

    /// Fits one axis now, if it is one that is fitted.
    void Fit(Axis axis);

    bool width = false;
    bool height = false;

private:
    void OnRectChange() override { MarkDirty(); }
};

} // namespace kelp
