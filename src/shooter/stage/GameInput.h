#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

class Animator;
struct JoystickModel;

/// The fight's joystick, and the hint that holds the very first fight until it is touched.
class GameInput : public ComponentSingleton<GameInput> {
public:
    KELP_FIELDS(joystickBk, screenTouchTutor, actionItem)

    /// Starts play, if the hint is showing.
    void FinishingScreenTutor();
    /// Whether a finger holds the joystick.
    bool IsControlPlayer() const;
    /// Its `direction` is at most 1 long. It lasts for the whole run.
    static const JoystickModel& GetJoystick();

private:
    void OnEnable() override;
    void OnStart() override;

    Ref<SceneObject> joystickBk; // active while the joystick is held
    Ref<SceneObject> screenTouchTutor;
    Ref<Animator> actionItem; // moves the hint's hand
};

} // namespace kelp
