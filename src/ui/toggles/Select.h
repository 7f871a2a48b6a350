#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kelp {

class Image;

/// Shows one sprite of a list.
class SelectImage : public Component {
public:
    KELP_FIELDS(sprites, target)

    /// An index outside the list changes nothing.
    void SetState(int state, bool nativeSize = false);

private:
    std::vector<Sprite> sprites;
    Ref<Image> target; // its own when unset
};

/// Shows one object of a list and hides the others.
class SelectObject : public Component {
public:
    KELP_FIELDS(targets)

    /// An index outside the list hides them all.
    void SetState(int state);

private:
    std::vector<Ref<SceneObject>> targets;
};

} // namespace kelp
