/*
 * Moves a number's text towards a new value. SetNumber stores the target at once and starts a
 * routine that steps the text up to it; a fall, or a rise while inactive, goes through ResetNumber
 * instead. CountUp splits the rise into phases, and TextPlusAnim plays each at the pace found in
 * the named config.
 */
#include "ui/numbers/NumberDisplayer.h"

#include "core/app/AppCurrencyModel.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/numbers/NumberScaleAnim.h"

namespace kelp {

KELP_COMPONENT(IntNumberDisplayer);
KELP_COMPONENT(FloatNumberDisplayer);

template <class T>
void NumberDisplayer<T>::SetNumber(T value) {
    if (value == _number) return;
    if (value < _number || !IsActive()) return ResetNumber(value);
    HandleOldAnim();
    // _number holds the target while the count still runs, so a further rise starts from the
    // earlier target, not from the value on screen.
    _currentRoutine = StartRoutine(CountUp(std::exchange(_number, value), value));
}

template <class T>
void NumberDisplayer<T>::ResetNumber(T value) {
    _number = value;
    HandleOldAnim();
    Show(value);
}

template <class T>
void NumberDisplayer<T>::Show(T value) {
    Object().template Get<Text>().SetText(GetNumStr(value));
}

template <class T>
Routine NumberDisplayer<T>::CountUp(T from, T to) {
    // For whole numbers, with 3 and 40 as limits, 10 to 60 is a rise of 50: Medium2 counts to 57
    // and Slow does the rest. A rise of 3 or less is all Slow.
    const Wide rise = Wide{to} - from;
    if (rise > slowStretch) {
        const DisplaySpeedType type = rise > largeRise ? DisplaySpeedType::Medium2 : DisplaySpeedType::Medium1;
        Routine fast = TextPlusAnim(from, to - slowStretch, type);
        co_yield fast;
        from = to - slowStretch;
    }
    Routine slow = TextPlusAnim(from, to, DisplaySpeedType::Slow);
    co_yield slow;
}

template <class T>
Routine NumberDisplayer<T>::TextPlusAnim(T from, T to, DisplaySpeedType type) {
    const DisplaySpeed<T> speed = SpeedIn(NumberDisplayerConfig::Named(_config), type);
    T current = from;
    // Ends when the time is up or the next step would pass the target, and the last Show closes
    // the gap: 0 to 10 by 4 shows 4, 8, 10.
    for (float timer = 0; timer < speed.Duration && Wide{current} + speed.Step <= to; timer += speed.StepDuration) {
        current += speed.Step;
        Show(current);
        co_yield Wait::Seconds(speed.StepDuration);
        if (_anim) _anim->FuncScale();
    }
    Show(to);
}

template class NumberDisplayer<int>;
template class NumberDisplayer<float>;

std::string IntNumberDisplayer::GetNumStr(int value) const {
    return _useFormat ? AppCurrencyModel::GetFormatStr(value) : ToText(value);
}

} // namespace kelp
