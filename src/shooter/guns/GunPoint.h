#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Particles;

/// A muzzle: bullets start at its position.
class GunPoint : public Component {
public:
    KELP_FIELDS(flash)

    void ShowShot() const;

private:
    Ref<Particles> flash; // optional
};

} // namespace kelp
