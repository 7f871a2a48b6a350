#pragma once

#include "engine/scene/Component.h"
#include "shooter/stage/Variate.h"

namespace kelp {

class Entity;

/// Times a gun's reload, and then refills its host's magazine at once.
class BulletLoader : public Component {
public:
    void Initialize(Entity& h);
    void StartLoading();
    bool IsNotLoading() const { return !isLoading; }
    void OnUpdate(float delta);

    Variate<float> loadRate; // from 0 to 1; 0 when it is not loading

private:
    Ref<Entity> host;
    bool isLoading = false;
    float milsecondTimeFlow = 0; // up to Constant::TimeScale
};

} // namespace kelp
