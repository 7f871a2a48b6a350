#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/base/Math.h"

namespace kelp {

class SpriteView;

/// The level's ground: a tiled sprite that moves on by whole tiles, so that nobody can walk off it.
class Back : public Component {
public:
    KELP_FIELDS(render)

    Vec2 GetSize() const;
    void SetEnable(bool enable);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnLateFrame() override;

    Ref<SpriteView> render;
};

/// Shows the first of the grounds below it, and sums up the mecha's movement.
class BackRollCtrl : public ComponentSingleton<BackRollCtrl> {
public:
    void UpdateMove(Vec2 delta) { moveOffset += delta; }

    Vec2 moveOffset{0};

private:
    void HandleAwake() override;

    Ref<Back> activeBack;
};

/// Repeats the litter below it all over the ground: a child left far behind is put as far ahead.
class GroundLitter : public Component {
public:
    KELP_FIELDS(period)

private:
    void OnLateFrame() override;

    Vec2 period{1}; // the size of the patch; larger than any view
};

} // namespace kelp
