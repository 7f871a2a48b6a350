#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class Animator;
class Button;
class Camera;
class Canvas;

/// Base of every popup screen. It stands at the root of a template in Dialogs/, whose first child is its canvas.
/// A screen class adds its own Show, which fills the screen and then calls Activate.
class Dialog : public Component {
public:
    // Listed in Dialog.cpp, so that a screen's own files need not include Button.h and Animator.h.
    KELP_FIELDS_LISTED_ELSEWHERE()

    virtual void SetCamera(Ref<kelp::Camera> camera);
    /// Plays the hide animation, if there is one, and switches the screen off after it. It takes no more taps.
    virtual void Deactivate();
    /// Does nothing while the screen is shown or still hiding.
    virtual void Activate();
    /// Activate, for a screen that opens by itself over what the player is doing. It takes no tap until it has
    /// finished opening and no finger is down, so that a drag or a tap begun for what lay below does not land on it.
    void ActivateUnasked();
    void DeactivateDirectly();

    /// Between Deactivate and the end of the hide animation.
    bool IsHiding() const { return hideDelay.IsRunning(); }
    Canvas& FixedGetCanvas() const;

    Ref<kelp::Camera> Camera;
    Action OnOpen;  // at the end of every Activate
    Action OnClose; // once, as the screen starts hiding

protected:
    /// Runs once, as the screen is loaded.
    virtual void AwakeHandle() {}

    Ref<Button> _closeButton; // optional
    Ref<Animator> _animator;  // optional; gets the triggers Show and Hide

private:
    void OnWake() final;
    bool IsListed() const;
    /// Warns unless the screen is shown.
    bool CanHide() const;
    void SetTakesTaps(bool takesTaps);
    /// The show animation has played, if there is one.
    bool HasOpened() const;
    Routine TakeTapsOnceHandsAreFree();
    void FinishHiding();

    bool _quickHide = false;
    bool _showTopside = false;
    RoutineHandle hideDelay;
    RoutineHandle tapGuard; // keeps an unasked screen from taking taps
};

} // namespace kelp
