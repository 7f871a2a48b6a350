#include "shooter/enemies/CreatureView.h"

#include "engine/base/Random.h"

namespace kelp {

KELP_COMPONENT(CreatureView);

namespace {

constexpr float HitSeconds = 0.14f;
constexpr float HitSwell = 0.15f; // as a share of its size, at full flash

/// Apart from the rules' stream: looks must not change the game.
struct StrideOffsets : RandomStream {};

} // namespace

void CreatureView::OnEnable() {
    SpriteView::OnEnable();
    firstStride = PerRun<StrideOffsets>().Value();
    hitTime.reset();
}

void CreatureView::AddTo(DrawList& list, const Mat4& world) {
    const float phase = 2 * Pi * static_cast<float>(std::fmod((Time::Now() - firstStride) * strides, 1.0));
    flash = hitTime ? hitFlash * Clamp01(1 - static_cast<float>(Time::Now() - *hitTime) / HitSeconds) : 0;
    const float stretch = squash * std::sin(2 * phase), swell = 1 + HitSwell * flash;
    Mat4 pose = glm::mat4_cast(AngleAxis(sway * std::sin(phase), AxisForward));
    pose[0] *= swell + stretch;
    pose[1] *= swell - stretch;
    SpriteView::AddTo(list, world * pose);
}

} // namespace kelp
