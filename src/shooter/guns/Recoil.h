#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

/// Kicks a gun back with each shot. Its parent must not turn, since the kick is given in world directions.
class Recoil : public Component {
public:
    KELP_FIELDS(time)

    void Playing(Vec3 dir);

private:
    float time = 0.1f; // seconds
};

} // namespace kelp
