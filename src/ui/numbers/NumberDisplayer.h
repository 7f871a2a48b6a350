#pragma once

#include "engine/scene/Component.h"
#include "ui/numbers/NumberDisplayerConfig.h"

namespace kelp {

class NumberScaleAnim;

/// Shows a number in the text of its own object. A rise is counted up, fast at first and slowly over the last
/// stretch; a fall shows at once.
template <class T>
class NumberDisplayer : public Component {
public:
    KELP_FIELDS(_config, _anim)

    /// The value that is shown once the count has ended.
    T Number() const { return _number; }
    void SetNumber(T value);
    /// Shows the value without counting.
    void ResetNumber(T value);
    /// Stops the count where it is.
    void HandleOldAnim() { _currentRoutine.Stop(); }

protected:
    /// `slowStretch` is how much of a rise is counted slowly; a rise above `largeRise` starts at the higher speed.
    NumberDisplayer(T slowStretch, T largeRise) : slowStretch(slowStretch), largeRise(largeRise) {}

    virtual std::string GetNumStr(T value) const = 0;
    virtual DisplaySpeed<T> SpeedIn(const NumberDisplayerConfig& config, DisplaySpeedType type) const = 0;

private:
    using Wide = decltype(T{} + 0LL); // sums of two ints must not overflow

    void OnEnable() override { Show(_number); }

    void Show(T value);
    Routine CountUp(T from, T to);
    Routine TextPlusAnim(T from, T to, DisplaySpeedType type);

    std::string _config = NumberDisplayerConfig::DefaultName;
    Ref<NumberScaleAnim> _anim; // optional

    const T slowStretch;
    const T largeRise;
    T _number = 0;
    RoutineHandle _currentRoutine;
};

extern template class NumberDisplayer<int>;
extern template class NumberDisplayer<float>;

/// A counter of whole numbers.
class IntNumberDisplayer : public NumberDisplayer<int> {
public:
    KELP_FIELDS_FROM(NumberDisplayer, _useFormat)

    IntNumberDisplayer() : NumberDisplayer(3, 40) {}

private:
    std::string GetNumStr(int value) const override;
    IntDisplaySpeed SpeedIn(const NumberDisplayerConfig& config, DisplaySpeedType type) const override {
        return config.GetIntSpeedData(type);
    }

    bool _useFormat = false; // writes 1234 as 1.2K
};

/// A counter with two decimals.
class FloatNumberDisplayer : public NumberDisplayer<float> {
public:
    FloatNumberDisplayer() : NumberDisplayer(0.03f, 0.4f) {}

private:
    std::string GetNumStr(float value) const override { return Format("{0:0.00}", value); }
    FloatDisplaySpeed SpeedIn(const NumberDisplayerConfig& config, DisplaySpeedType type) const override {
        return config.GetFloatSpeedData(type);
    }
};

} // namespace kelp
