/*
 * Guards each write to an animator with one of two tests: Runs for triggers and parameters,
 * IsInScene for Play and the two conditional methods. A command that fails its test is dropped,
 * not kept for later, so callers must activate the object first, as Dialog::Activate does.
 */
#include "ui/dialogs/AnimatorHelper.h"

#include "engine/scene/SceneObject.h"

namespace kelp {

void AnimatorHelper::SetTrigger(Target animator, Name name) {
    if (Runs(animator)) animator->SetTrigger(name);
}

void AnimatorHelper::SetParameter(Target animator, Name name, float value) {
    if (Runs(animator)) animator->SetFloat(name, value);
}

void AnimatorHelper::SetParameter(Target animator, Name name, int value) {
    if (Runs(animator)) animator->SetInt(name, value);
}

void AnimatorHelper::SetParameter(Target animator, Name name, bool value) {
    if (Runs(animator)) animator->SetBool(name, value);
}

void AnimatorHelper::Play(Target animator, Name name) {
    if (IsInScene(animator)) animator->Play(name);
}

void AnimatorHelper::SetIntegerIfExitParameter(Target animator, Name name, int value) {
    // IsParameterExit keeps an unknown name from reaching SetInt.
    if (IsInScene(animator) && IsParameterExit(animator, name)) animator->SetInt(name, value);
}

void AnimatorHelper::PlayIfExitState(Target animator, Name stateName) {
    if (IsStateExit(animator, stateName)) Play(animator, stateName);
}

bool AnimatorHelper::IsInScene(Target animator) {
    return animator && animator->Object().IsActiveInScene();
}

} // namespace kelp
