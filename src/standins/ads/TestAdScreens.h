#pragma once

#include "standins/Takeover.h"
#include "standins/ads/AdMediation.h"

namespace kelp {

class Button;
class Image;
class Text;

/// A full-screen test ad, which can be closed after a countdown.
class TestAdCard : public Takeover {
public:
    KELP_FIELDS(seconds, textCountdown, imgCountdown, btnClose, rewardNote)

    void Show(bool isRewarded, Action onClosed);

private:
    Routine CountDown();

    float seconds = 3;
    Ref<Text> textCountdown;
    Ref<Image> imgCountdown; // a ring that empties
    Ref<Button> btnClose;
    Ref<SceneObject> rewardNote;
};

/// A test banner or MRec.
class TestAdView : public Component {
public:
    KELP_FIELDS(box)

    void SetBackground(Color color);
    void MoveTo(AdPosition position);
    void MoveTo(Vec2 pixels);
    /// In pixels.
    Rect Layout() const;

private:
    /// `anchor` is a fraction of the screen, `pivot` one of the box.
    void Place(Vec2 anchor, Vec2 pivot);

    Ref<Image> box;
};

} // namespace kelp
