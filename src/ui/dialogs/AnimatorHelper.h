/*
 * Wraps an animator reference in null and activity checks, so that callers such as Dialog can work
 * without one. The queries test first and ask second, relying on && and ?: to leave a null
 * animator untouched.
 */
#pragma once

#include "engine/tween/Animator.h"

namespace kelp {

/// Animator operations that do nothing, or answer 0 or false, when the animator is missing or not running.
class AnimatorHelper {
    using Target = const Ref<Animator>&;
    using Name = const std::string&;

public:
    // False also covers a missing animator, which is why Dialog::HasOpened takes false as opened.
    static bool IsPlaying(Target animator, Name name) { return Runs(animator) && animator->CurrentState() == name; }
    static void SetTrigger(Target animator, Name name);
    // The argument's type picks the overload: 1 sets an int, 1.0f a float, true a bool. A plain
    // 1.0 is ambiguous and does not compile.
    static void SetParameter(Target animator, Name name, float value);
    static void SetParameter(Target animator, Name name, int value);
    static void SetParameter(Target animator, Name name, bool value);
    static float GetFloat(Target animator, Name name) { return Runs(animator) ? animator->GetFloat(name) : 0; }
    static int GetInteger(Target animator, Name name) { return Runs(animator) ? animator->GetInt(name) : 0; }
    static bool GetBool(Target animator, Name name) { return Runs(animator) && animator->GetBool(name); }
    static bool IsParameterExit(Target animator, Name name) { return animator && animator->HasParameter(name); }
    static bool IsStateExit(Target animator, Name stateName) { return animator && animator->HasState(stateName); }

    // These ask only that the animator's object is active.
    static void Play(Target animator, Name name);
    static void SetIntegerIfExitParameter(Target animator, Name name, int value);
    static void PlayIfExitState(Target animator, Name stateName);

private:
    static bool Runs(Target animator) { return animator && animator->IsActive(); }
    static bool IsInScene(Target animator);
};

} // namespace kelp
