#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Hides its object from players: it stays only if GameConfig has DebugObjectsOpen.
class DebugObjects : public Component {
private:
    void OnStart() override;
};

} // namespace kelp
