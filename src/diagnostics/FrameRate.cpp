/*
 * Measures the frame rate in two ways. FPSSample counts frames over a span of summed frame deltas,
 * started by the one-second message, and logs the result; FpsHud counts them over half a real
 * second and shows it.
 */
#include "diagnostics/FrameRate.h"

#include "core/analytics/IStaticDelegate.h"
#include "core/events/MessageCenter.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"

namespace kelp {

KELP_COMPONENT(FPSSample);
KELP_COMPONENT(FpsHud);

namespace {

constexpr int SmoothRate = 30;
constexpr Color Green{0, 1, 0, 1}, Yellow{1, 1, 0, 1};

} // namespace

void FPSSample::OnEnable() {
    WhileActive(MessageCenter::Instance().On(MessageCenter::EventOneSecond, this, [this] { OnOneSecond(); }));
}

void FPSSample::OnFrame() {
    if (!isSampling) return;
    ++fpsAccumulator;
    spanFollowed += Time::Delta();
    if (spanFollowed < sampleSpan) return;
    isSampling = false;
    // A count of 121 over 2 seconds is 60.5, cut to 60.
    const int rate = int(float(fpsAccumulator) / sampleSpan);
    Log::Info("FPS: {0}", rate);
    IStaticDelegate::LogEvent("FPS", Scene::Current().Name(), rate);
}

void FPSSample::OnOneSecond() {
    // Ticks during a sample are not counted, so the interval runs from the end of one sample to
    // the start of the next.
    if (isSampling || ++timeFollowed < intervalTime) return;
    timeFollowed = 0;
    spanFollowed = 0;
    fpsAccumulator = 1;
    isSampling = true;
}

void FpsHud::OnFrame() {
    ++m_FpsAccumulator;
    if (Time::RealNow() > m_FpsNextPeriod) {
        m_CurrentFps = int(float(std::exchange(m_FpsAccumulator, 0)) / fpsMeasurePeriod);
        // Steps on from the planned moment, not from now, so a late frame does not shift the later
        // periods.
        m_FpsNextPeriod += fpsMeasurePeriod;
        _text->SetText(Format("{0} FPS", m_CurrentFps));
    }
    _text->SetColor(m_CurrentFps >= SmoothRate ? Green : Yellow);
}

} // namespace kelp
