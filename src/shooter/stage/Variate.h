#pragma once

#include <utility>

#include "engine/base/Event.h"

namespace kelp {

/// A value that tells its listeners of every write.
template <class T>
class Variate {
public:
    explicit Variate(T initial = {}) : m_Value(initial) {}

    T Value() const { return m_Value; }
    /// Raises onChanged, also when the value is the same.
    void SetValue(T value) {
        const T old = std::exchange(m_Value, value);
        onChanged.Raise(old, value);
    }
    void Add(T amount) { SetValue(m_Value + amount); }

    /// With the old value and the new one.
    Event<T, T> onChanged;

private:
    T m_Value;
};

} // namespace kelp
