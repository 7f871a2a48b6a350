/*
 * Moves or resizes rectangles by the device's top and bottom insets. Each component acts as it is
 * enabled and writes offsets or sizes outright instead of adding to the present ones, so enabling
 * it again does not pile up the insets.
 */
#include "ui/fitting/SafeAreaFit.h"

#include "engine/device/Device.h"
#include "engine/scene/UiRect.h"

namespace kelp {

KELP_COMPONENT(TopSideMinusSafeAreaSize);
KELP_COMPONENT(SafeAreaFitSize);
KELP_COMPONENT(SafeAreaFitStretch);
KELP_COMPONENT(SafeAreaFitStretchAll);

float SafeAreaFit::TopBand() {
    return Device::Current().topInset;
}

float SafeAreaFit::BottomBand() {
    return Device::Current().bottomInset;
}

void TopSideMinusSafeAreaSize::OnEnable() {
    Fitted().SetOffsets(Fitted().OffsetMin(), {0, -(TopBand() + _originTop)});
}

void SafeAreaFitSize::OnEnable() {
    // The base sets the top edge and keeps the bottom one; the next call does the reverse, so
    // neither undoes the other.
    TopSideMinusSafeAreaSize::OnEnable();
    Fitted().SetOffsets({0, BottomBand() + _originBottom}, Fitted().OffsetMax());
}

void SafeAreaFitStretch::OnEnable() {
    const float height = (IsBottom ? BottomBand() : TopBand()) + _originHeight;
    Fitted().SetSizeDelta({0, height});
    // For a strip anchored to that edge with a centred pivot, half the height keeps it flush: 100
    // high at the bottom moves up by 50.
    Fitted().SetAnchoredPosition({0, (IsBottom ? height : -height) / 2});
}

void SafeAreaFitStretchAll::Set() {
    Fitted().SetSizeDelta({0, -BottomBand()});
    // With a centred pivot and a band of 60, the height shrinks by 60 and the centre sinks by 30,
    // so the bottom edge stays and the top one drops by 60.
    Fitted().SetAnchoredPosition({0, -BottomBand() / 2});
}

} // namespace kelp
