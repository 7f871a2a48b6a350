#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Component.h"

namespace kelp {

/// Gives its object another scale on the device type IPad.
class IpadScaler : public Component {
public:
    KELP_FIELDS(_scaleTo)

    void FitSize();

private:
    void OnEnable() override { FitSize(); }

    float _scaleTo = 1;
};

/// Makes its canvas match the screen's height on a tablet, and its width elsewhere.
class ScreenFitPad : public Component {
public:
    void FitCanvas();

private:
    void OnWake() override { FitCanvas(); }
};

/// Makes its canvas match the screen's height when the device is turned on its side, and its width when turned back.
class ScreenOrientationChangeFitCanvas : public Component {
public:
    void CheckOrientation();

private:
    static constexpr float CheckTimeOffset = 1; // seconds

    void OnFrame() override;

    float localTimer = 0;
    ScreenOrientation screenOrientation = ScreenOrientation::Portrait;
};

} // namespace kelp
