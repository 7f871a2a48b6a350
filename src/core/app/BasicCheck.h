#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// The bootstrap: makes App and, once in a run, the objects that outlive every scene.
/// It keeps its own object across scenes too, so it stands on a root of its own, in a scene that is loaded only once.
class BasicCheck : public Component {
public:
    static constexpr const char* BasicComponentPath = "BasicComponent";

private:
    void OnWake() override;
};

/// Marks the root of the persistent base objects.
class BasicComponent : public Component {
    void OnWake() override;
};

/// Marks the object that a scene starts from.
class AppStarter : public Component {};

/// Gives a scene object a number.
class SceneNodeId : public Component {
public:
    KELP_FIELDS(Id)

    int Id = 0;
};

} // namespace kelp
