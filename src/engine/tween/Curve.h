#pragma once

#include "engine/base/Fields.h"
#include "engine/tween/Easing.h"

namespace kelp {

/// A value at a time. Data writes it [time, value] or [time, value, ease]; the ease shapes the way to this key.
struct Key {
    float time = 0;
    Vec4 value{0};
    Easing easing = Easing::Linear;
};

/// Reads a list of keys in order of time; there must be at least one.
std::vector<Key> ReadKeys(const DataReader& reader, Easing usualEasing,
                          const std::function<Vec4(const DataReader&)>& readValue);
/// The first and last values hold outside the keys' times. Zero without keys.
Vec4 ValueAt(const std::vector<Key>& keys, float time);

/// What a curve does outside the times of its keys.
KELP_ENUM(CurveWrap, Clamp, Loop, PingPong);

/// A number that changes over time. Data writes it as a list of keys, or as {"keys": [...], "wrap": "Loop"}.
class Curve {
public:
    bool IsEmpty() const { return keys.empty(); }
    float Evaluate(float time) const;
    void Read(const DataReader& reader);

    CurveWrap wrap = CurveWrap::Clamp;

private:
    std::vector<Key> keys;
};

/// Colours along a line from 0 to 1. Data writes it as a list of keys: [[0, "#ffffff"], [1, "#ff8000"]].
class Gradient {
public:
    Color Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }
    void Read(const DataReader& reader);

private:
    std::vector<Key> keys{{0, Vec4(1)}, {1, Vec4(1)}};
};

inline Vec4 ChannelsOf(Color color) {
    return {color.r, color.g, color.b, color.a};
}
inline Color ColorOf(Vec4 channels) {
    return {channels.r, channels.g, channels.b, channels.a};
}

} // namespace kelp
