/*
 * Reads lists of timed keys and blends between them. ReadKeys guarantees the order of time that
 * the binary search in ValueAt needs, and Curve and Gradient both build on the two, Curve first
 * folding the time into its keys' span when it wraps.
 */
#include "engine/tween/Curve.h"

namespace kelp {

std::vector<Key> ReadKeys(const DataReader& reader, Easing usualEasing,
                          const std::function<Vec4(const DataReader&)>& readValue) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < reader.ItemCount(); ++i) {
        const DataReader item = reader.Item(i);
        const std::size_t parts = item.ItemCount();
        if (parts != 2 && parts != 3) item.Fail("a key is [time, value] or [time, value, ease]");
        Key key{static_cast<float>(item.Item(0).Number()), readValue(item.Item(1)), usualEasing};
        if (parts == 3) ReadValue(item.Item(2), key.easing);
        // Equal times are allowed and make a sudden jump.
        if (!keys.empty() && key.time < keys.back().time) item.Fail("keys must be in order of time");
        keys.push_back(key);
    }
    if (keys.empty()) reader.Fail("there must be at least one key");
    return keys;
}

Vec4 ValueAt(const std::vector<Key>& keys, float time) {
    if (keys.empty()) return Vec4(0);
    // Finds the first key later than `time`, so where two keys share a time the second one counts
    // from that moment. It also keeps the divisor below above zero. Linear keys [0, 0] and [2, 10]
    // give 2.5 at 0.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return last.value + (next->value - last.value) * Eased(next->easing, (time - last.time) / (next->time - last.time));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time, length = keys.back().time - start;
    // glm::mod rounds down, so times before the first key wrap too. With keys from 1 to 3, 3.5
    // becomes 1.5 and 0.5 becomes 2.5.
    if (wrap == CurveWrap::Loop && length > 0) time = start + glm::mod(time - start, length);
    // Folds a there-and-back trip of twice the length: with keys from 1 to 3, 3.5 becomes 2.5,
    // half a second back from the end.
    if (wrap == CurveWrap::PingPong && length > 0)
        time = start + length - std::abs(glm::mod(time - start, 2 * length) - length);
    return ValueAt(keys, time).x;
}

void Curve::Read(const DataReader& reader) {
    const auto readKeys = [this](const DataReader& list) {
        keys = ReadKeys(list, Easing::Linear, [](const DataReader& value) { return Vec4(float(value.Number())); });
    };
    if (!reader.Value().IsObject()) return readKeys(reader);
    for (const Json::Member& member : reader.Members()) {
        const DataReader value = reader.Member(member.key);
        if (member.key == "keys")
            readKeys(value);
        else if (member.key == "wrap")
            ReadValue(value, wrap);
        else
            value.Fail("a curve has only \"keys\" and \"wrap\"");
    }
}

Color Gradient::Evaluate(float time) const {
    return ColorOf(ValueAt(keys, time));
}

void Gradient::Read(const DataReader& reader) {
    keys = ReadKeys(reader, Easing::Linear, [](const DataReader& value) { return ChannelsOf(value.Colour()); });
}

} // namespace kelp
