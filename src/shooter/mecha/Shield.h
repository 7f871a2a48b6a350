#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class SpriteView;

/// The bubble that equipment raises to absorb hits. It is up while its object is active.
class Shield : public Component {
public:
    /// Takes it down.
    void Initialize();
    /// Goes on absorbing for that many seconds, and then drops.
    void Blinking(float time);
    bool IsBlinking() const { return isBlinking; }

private:
    void OnWake() override;

    bool isBlinking = false;
    Ref<SpriteView> spRenderer;
};

} // namespace kelp
