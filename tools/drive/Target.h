#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

/// Where a touch would reach a target, or else what is in the way.
struct Aim {
    std::optional<Vec2> position; // pixels
    std::string obstacle;
};

/// One drag of a finger, in pixels.
struct Stroke {
    Vec2 from, to;
};

/// Something on the screen, looked for anew at each use.
class Target {
public:
    /// The end of an object's path, such as "Shop/Close"; levels between the names may be left out.
    /// "Row[2]" is the second active object so named under its parent.
    static Target Path(std::string path) { return Target(Kind::Path, std::move(path)); }
    /// A text control that shows exactly these words, colour and bold tags aside.
    static Target Label(std::string text) { return Target(Kind::Label, std::move(text)); }
    static Target Of(SceneObject& object);
    /// In fractions of the screen from the bottom left.
    static Target Point(Vec2 fractions);

    bool IsPoint() const { return kind == Kind::Point; }
    std::string ToString() const;

    /// The active objects meant, in the order of the hierarchy.
    std::vector<SceneObject*> Objects() const;
    /// Those of them that are shown, though something may lie over them.
    std::vector<SceneObject*> VisibleObjects() const;
    /// The point, or the middle of the first visible object, in pixels. Throws if there is none.
    Vec2 Position() const;
    /// Succeeds when touches reach exactly one of the objects.
    Aim TakeAim() const;
    /// Nothing once the first object is in view. Throws if it is in no scroll view.
    std::optional<Stroke> StrokeIntoView() const;
    /// Why no object is visible, with the texts that are.
    std::string DescribeAbsence() const;

private:
    enum class Kind { Path, Label, Object, Point };

    Target(Kind kind, std::string text) : kind(kind), text(std::move(text)) {}

    Kind kind;
    std::string text;
    Ref<SceneObject> object;
    Vec2 point{0};
};

} // namespace kelp
