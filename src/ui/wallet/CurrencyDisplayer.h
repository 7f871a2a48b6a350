#pragma once

#include <variant>

#include "engine/scene/Component.h"

namespace kelp {

class Text;

/// A text that counts between two given values, whole or with two decimals.
class CurrencyDisplayer : public Component {
public:
    KELP_FIELDS(_animDuration, _text)

    void InitData(int current, int target) { range = std::pair(current, target); }
    void InitData(float current, float target) { range = std::pair(current, target); }
    void PlayChangeAnim(Action onCompleted);
    void ResetToData(int value);
    void ResetToData(float value);

private:
    float _animDuration = 0.5f; // seconds
    Ref<Text> _text;
    std::variant<std::pair<int, int>, std::pair<float, float>> range;
    RoutineHandle _anim;
};

} // namespace kelp
