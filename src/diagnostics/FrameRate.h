#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Text;

/// Measures the frame rate at first and then every half minute, and reports it to the analytics.
class FPSSample : public Component {
private:
    static constexpr int intervalTime = 30; // one-second ticks between samples
    static constexpr float sampleSpan = 2;  // seconds

    void OnEnable() override;
    void OnFrame() override;
    void OnOneSecond();

    int timeFollowed = 0;
    float spanFollowed = 0;
    int fpsAccumulator = 1;
    bool isSampling = true;
};

/// Shows the frame rate: green from 30 on, else yellow.
class FpsHud : public Component {
public:
    KELP_FIELDS(_text)

private:
    static constexpr float fpsMeasurePeriod = 0.5f; // real seconds

    void OnWake() override { m_FpsNextPeriod = Time::RealNow() + fpsMeasurePeriod; }
    void OnFrame() override;

    Ref<Text> _text;
    int m_FpsAccumulator = 0;
    double m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;
};

} // namespace kelp
