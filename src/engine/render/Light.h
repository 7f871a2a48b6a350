#pragma once

#include "engine/base/Math.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

namespace kelp {

/// How models are lit. The defaults show a face that looks up in its own colour, and tint shadows blue.
struct Lighting {
    Vec3 direction{0.55f, -0.76f, 0.35f}; // in which the sun shines
    Color sun{0.54f, 0.46f, 0.30f, 1};
    Color sky{0.61f, 0.67f, 0.79f, 1};    // the ambient light from above
    Color ground{0.52f, 0.52f, 0.62f, 1}; // and from below
    bool shadows = true;
    float shadowStrength = 0.75f; // the share of the sunlight that a shadow takes away
    float shadowDistance = 80;    // from the camera, in world units
    float shadowHeight = 8;       // things between y = 0 and this height receive shadows
};

/// The sun and the ambient light of a scene. The one enabled last counts; with none the defaults apply.
class Light : public Component, public Lighting {
public:
    KELP_FIELDS(direction, sun, sky, ground, shadows, shadowStrength, shadowDistance, shadowHeight)

    static Lighting Current();

private:
    void OnEnable() override;
    void OnDisable() override { seat.Leave(); }

    Roster<Light>::Seat seat;
};

} // namespace kelp
