#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Tintable.h"

namespace kelp {

class DrawList;

/// What an object of a canvas hands down to everything under it.
struct CanvasState {
    float alpha = 1;
    bool blocksTaps = true;
    bool greyed = false;
    Mat4 worldToSpace{1};     // the space is that of the root canvas
    std::optional<Rect> clip; // in that space
    int levelsUnderMask = 0;
};

/// A component that has a say in how its object is drawn or touched.
class CanvasPart : public Component {
public:
    /// Changes the state for this object and those under it.
    virtual void Affect(CanvasState& /*state*/) const {}
    /// The same, for what is only seen and does not move where touches land.
    virtual void AffectLook(CanvasState& /*state*/) const {}
    /// Draws in the object's own space.
    virtual void Paint(DrawList& /*list*/, const CanvasState& /*state*/) {}
    /// Whether a touch at a point of the object's own space lands on it.
    virtual bool Catches(Vec2 /*point*/) const { return false; }
    /// Whether its own pointer and drag handlers are passed over for now.
    virtual bool IsPassive() const { return false; }
};

/// Fades or locks everything under it. A group that has faded out still blocks taps.
class CanvasGroup : public CanvasPart, public Fadeable {
public:
    KELP_FIELDS(alpha, interactable, blocksTaps)

    float Alpha() const override { return alpha; }
    void SetAlpha(float newAlpha) override { alpha = newAlpha; }
    void Affect(CanvasState& state) const override;

    float alpha = 1;
    bool interactable = true; // false: its controls ignore touches, but still cover what lies below
    bool blocksTaps = true;   // false: touches pass through
};

/// Hides, and keeps from being touched, whatever lies outside its rectangle.
class RectMask : public CanvasPart {
public:
    void Affect(CanvasState& state) const override;
};

} // namespace kelp
