#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

struct JoystickModel;

/// The fight's joystick, and the hint that holds the very first fight until it is touched.
class GameInput : public ComponentSingleton<GameInput> {
public:
    KELP_FIELDS(screenTouchTutor)

    /// Starts play, if the hint is showing.
    void FinishingScreenTutor();
    /// Whether a finger holds the joystick.
    bool IsControlPlayer() const;
    /// Its `direction` is at most 1 long. It lasts for the whole run.
    static const JoystickModel& GetJoystick();

private:
    void OnEnable() override;
    void OnStart() override;

    Ref<SceneObject> screenTouchTutor; // its Animator moves the hand for as long as it shows
};

} // namespace kelp
