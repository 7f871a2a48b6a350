#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Holds back the animator on its object for a random while, so that copies of one animation run out of step.
class AnimatorRandomStarter : public Component {
public:
    KELP_FIELDS(_randomRange)

private:
    void OnStart() override;

    Vec2 _randomRange{0, 1}; // seconds
};

/// Sets "IsJumping" in the animator on its object whenever it is enabled.
class GiftJumpAutoPlay : public Component {
    void OnEnable() override;
};

/// Triggers "Show" in the animator on its object whenever it is enabled.
class AutoShowPopup : public Component {
    void OnEnable() override;
};

} // namespace kelp
