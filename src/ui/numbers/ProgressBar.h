#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// A bar that eases one side of a rectangle towards its target. Once full it switches itself off for good.
/// Percentages run from 0 to 1.
class SizedProgressBar : public Component {
public:
    KELP_FIELDS(_rectBar, _barMoveSpeed)

    /// Jumps there.
    void Reset(float percentage);
    /// Eases there.
    void UpdateProgress(float percentage);
    float CurrentPercentage() const;

    Action OnProgressOver;

protected:
    /// The side that grows, and its length at both ends in canvas units.
    struct Extent {
        int axis;
        float empty, full;
    };
    virtual Extent GetExtent() const = 0;

private:
    void OnFrame() override;

    float CurrentLength() const;
    void SetLength(float length);

    Ref<UiRect> _rectBar;
    float _barMoveSpeed = 1; // canvas units a second

    float targetLength = 0;
};

/// A bar that grows in width.
class ProgressBar : public SizedProgressBar {
public:
    KELP_FIELDS_FROM(SizedProgressBar, _emptyWidthValue, _fullWidthValue)

private:
    Extent GetExtent() const override { return {0, _emptyWidthValue, _fullWidthValue}; }

    float _emptyWidthValue = 0;
    float _fullWidthValue = 100;
};

/// A bar that grows in height.
class ProgressBarVertical : public SizedProgressBar {
public:
    KELP_FIELDS_FROM(SizedProgressBar, _emptyHeightValue, _fullHeightValue)

private:
    Extent GetExtent() const override { return {1, _emptyHeightValue, _fullHeightValue}; }

    float _emptyHeightValue = 0;
    float _fullHeightValue = 100;
};

} // namespace kelp
