#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Entity;

/// Heals its host a little at intervals. Its clock stands still while there is nothing to heal.
class LiveRecover : public Component {
public:
    void Initialize(Entity& hst);
    void OnUpdate(float delta);

private:
    Ref<Entity> host;
    float timeFollow = 0; // seconds
};

} // namespace kelp
