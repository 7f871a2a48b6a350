#pragma once

#include "drive/Target.h"

namespace kelp {

/// What a player can see and touch of an active object. Positions are pixels from the bottom left.
class Sight {
public:
    /// The words of the object's own text control, without tags.
    static std::optional<std::string> TextOf(const SceneObject& object);
    /// An interface object must be on the screen, inside its masks and not faded out; any other is always shown.
    static bool IsShown(const SceneObject& object);
    /// The middle of what is shown of it.
    static Vec2 MiddleOf(const SceneObject& object);
    /// Asks the real hit test whether a touch on the object goes to it, or to the control it is part of.
    static Aim AimAt(const SceneObject& object);
    /// The next drag of the enclosing scroll view; nothing once the object is in view.
    static std::optional<Stroke> StrokeIntoView(const SceneObject& object);
};

} // namespace kelp
