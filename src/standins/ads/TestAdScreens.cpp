/*
 * Drives the two test ad screens: a card that unlocks its close button after a countdown, and a
 * box placed on the screen by anchor and pivot.
 */
#include "standins/ads/TestAdScreens.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(TestAdCard);
KELP_COMPONENT(TestAdView);

void TestAdCard::Show(bool isRewarded, Action onClosed) {
    rewardNote->SetActive(isRewarded);
    WhileActive(btnClose->OnClick, [this, onClosed] {
        // Closing first gives game time back before the owner hears of it.
        Close();
        onClosed();
    });
    StartRoutine(CountDown());
}

Routine TestAdCard::CountDown() {
    btnClose->Object().SetActive(false);
    // Counts real time, because Takeover has set the game's time scale to 0. With 2.4 of 3 seconds
    // left the text says 3 and the ring is 0.8 full.
    for (float left = seconds; left > 0; left -= Time::RealDelta()) {
        textCountdown->SetText(Format("{0}", static_cast<int>(std::ceil(left))));
        imgCountdown->SetFillAmount(left / seconds);
        co_yield Wait::Frame();
    }
    imgCountdown->Object().SetActive(false);
    btnClose->Object().SetActive(true);
}

void TestAdView::SetBackground(Color color) {
    box->SetColor(color);
}

void TestAdView::MoveTo(AdPosition position) {
    const Vec2 point(0.5f, position == AdPosition::Centered ? 0.5f : 0);
    Place(point, point);
}

void TestAdView::MoveTo(Vec2 pixels) {
    // On a 1080 by 1920 screen, pixel (540, 480) becomes anchor (0.5, 0.25), where the box's
    // bottom left corner goes.
    Place(pixels / Vec2(Device::Current().screenSize), Vec2(0));
}

Rect TestAdView::Layout() const {
    return ScreenRectOf(box->GetRect());
}

void TestAdView::Place(Vec2 anchor, Vec2 pivot) {
    box->GetRect().SetAnchors(anchor, anchor);
    box->GetRect().SetPivot(pivot);
}

} // namespace kelp
