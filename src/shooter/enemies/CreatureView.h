#pragma once

#include "engine/render/SpriteView.h"

namespace kelp {

/// A sprite that scuttles, and flashes when it is hit. All of that is worked out while it is drawn, so a horde pays
/// only for those in view.
class CreatureView : public SpriteView {
public:
    KELP_FIELDS_FROM(SpriteView, strides, sway, squash, hitFlash)

    void ShowHit() { hitTime = Time::Now(); }

private:
    void OnEnable() override;
    void AddTo(DrawList& list, const Mat4& world) override;

    float strides = 3;     // a second
    float sway = 6;        // degrees to either side
    float squash = 0.06f;  // as a share of its length
    float hitFlash = 0.9f; // how white a hit makes it

    double firstStride = 0; // seconds; differs, so that a crowd does not march in step
    std::optional<double> hitTime;
};

} // namespace kelp
