#pragma once

#include "engine/base/Math.h"
#include "shooter/mecha/MechaPart.h"

namespace kelp {

/// An add-on weapon whose bodies are its children, evenly spaced on a circle that turns round the mecha.
class OrbitWeapon : public MechaPart {
protected:
    using MechaPart::MechaPart;

    /// A new child, named by `pattern` with the count of bodies. All bodies are spaced anew.
    SceneObject& AddBody(std::string_view pattern);
    /// Anticlockwise for a positive `dt`.
    void AutoRotating(float dt);

    Property bodyCountConfig;
    Property rotateRadiusConfig; // units; a change shows when the next body is added
    Property rotateSpeedConfig;  // degrees a second
    std::vector<Ref<Transform>> bodies;

private:
    void OnWake() override;
    void LayoutBodies();
};

} // namespace kelp
