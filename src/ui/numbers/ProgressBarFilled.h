#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Image;
class Slider;

/// A bar that eases a fill from 0 to 1 towards its target. It switches itself off on arrival, and on again for
/// a new target.
class FillProgressBar : public Component {
public:
    KELP_FIELDS(_barMoveSpeed)

    /// Jumps there.
    void Reset(float percentage);
    /// Eases there.
    void UpdateProgress(float percentage);
    virtual float CurrentPercentage() const = 0;

    Action OnProgressOver; // the bar is full
    Action OnProgressStop; // the bar has reached its target

private:
    void OnFrame() override;

    virtual void SetFill(float fill) = 0;

    float _barMoveSpeed = 1; // fill a second

    float _currentTargetPercentage = 0;
};

/// A bar shown by an image's fill amount.
class ProgressBarFilled : public FillProgressBar {
public:
    KELP_FIELDS_FROM(FillProgressBar, _rectBar)

    float CurrentPercentage() const override;

private:
    void SetFill(float fill) override;

    Ref<Image> _rectBar;
};

/// A bar shown by a slider's value.
class ProgressSliderBarFilled : public FillProgressBar {
public:
    KELP_FIELDS_FROM(FillProgressBar, _sliderBar)

    float CurrentPercentage() const override;

private:
    void SetFill(float fill) override;

    Ref<Slider> _sliderBar;
};

} // namespace kelp
