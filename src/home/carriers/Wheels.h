#pragma once

#include "engine/scene/Transform.h"

namespace kelp {

using Wheels = std::vector<Ref<Transform>>;

/// Rolls the wheels about their x axes until StopWheels.
void SpinWheels(const Wheels& wheels, float secondsPerTurn);
void StopWheels(const Wheels& wheels);

} // namespace kelp
