#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/base/Math.h"
#include "shooter/values/Interfaces.h"

namespace kelp {

class SpriteView;

/// Scrolls the tiled sprite on its object, for as long as someone steps it.
class SpriteRoll : public ComponentSingleton<SpriteRoll>, public IUpdate {
public:
    KELP_FIELDS(speed)

    void SetMoveDir(Vec2 dir) { moveDir = dir; }
    void OnUpdate(float dt) override;

private:
    void HandleAwake() override;

    float speed = 0.05f; // tiles a second
    Ref<SpriteView> target;
    Vec2 moveDir{0};
    Vec2 distance{0};
};

} // namespace kelp
