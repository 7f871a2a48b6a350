#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Squeezes its object again and again while a number displayer counts.
class NumberScaleAnim : public Component {
public:
    KELP_FIELDS(_funcTimeToScale, _scaleValue, _scaleTime)

    /// One step of a count has passed.
    void FuncScale();
    bool NeedScale() const { return _funcTimer >= _funcTimeToScale; }
    /// Ignored while a pulse is playing.
    void PlayScaleAnim();

private:
    void OnEnable() override;

    int _funcTimeToScale = 2; // the step with which pulsing begins
    Vec3 _scaleValue{0.9f, 1.1f, 1};
    float _scaleTime = 0.1f; // seconds each way

    int _funcTimer = 0;
    bool _isPlaying = false;
};

} // namespace kelp
