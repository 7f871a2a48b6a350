#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// A signal on a scene object, for an animation or another component to fire.
class ActionInvoke : public Component {
public:
    void StartInvoke() { onComplete.Raise(); }

    Event<> onComplete;
};

} // namespace kelp
