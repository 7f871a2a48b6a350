#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class SpriteView;

/// The flickering bubble after a relive. The mecha cannot be hurt while its object is active.
class Invincible : public Component {
public:
    /// Starts it, or starts it over.
    void SetEnable();
    float GetEffectTime() const { return effectTime; }

private:
    void OnWake() override;
    Routine TakeEffect();

    float effectTime = 3; // seconds
    Ref<SpriteView> rangeRender;
};

} // namespace kelp
