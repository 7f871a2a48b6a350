#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

class Image;

/// One star of the rating prompt, on a button. It is lit when it or a later one is chosen.
class RatingClickableStar : public Component {
public:
    KELP_FIELDS(_starOnImg, _starOffImg, _starIndex, _reminderAnimator)

    void SetStar(bool on);
    /// Starts or stops the blink that reminds the player to choose.
    void SetAnimator(bool enable);
    void ShowBlink() { SetAnimator(true); }

private:
    void OnEnable() override;
    void InitUI();
    void OnStarClick() const;
    void OnRatingStarChanged(int star);

    Ref<Image> _starOnImg;
    Ref<Image> _starOffImg;
    int _starIndex = 1;              // counted from 1
    Ref<Animator> _reminderAnimator; // optional
};

/// A prompt whose button leads to the game's store page.
class RatingSimpleDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, _rateButton)

protected:
    void OnEnable() override;
    virtual void OnRateClick() { RateHandle(); }
    void RateHandle();

private:
    static void HandleAndroidRating();

    Ref<Button> _rateButton;
};

/// The prompt that wants a number of stars first.
class RatingStarDialog : public RatingSimpleDialog {
public:
    KELP_FIELDS_FROM(RatingSimpleDialog, _lastStar)

private:
    void OnEnable() override;
    void OnRateClick() override;

    Ref<RatingClickableStar> _lastStar;
};

} // namespace kelp
