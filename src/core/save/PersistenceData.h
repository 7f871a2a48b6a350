#pragma once

#include <concepts>
#include <string>

#include "engine/base/Event.h"

namespace kelp {

/// The nearest int: amounts stop at the ends of the range instead of wrapping round.
int SaturateToInt(std::int64_t value);

/// One saved int, bool, float or text. It reads the save once, when it is opened, and writes it at every set;
/// its default is never written by itself.
///
///     PersistenceData<int> Eggs{"Coop_Eggs", 0};
template <class T>
class PersistenceData {
    static_assert(std::same_as<T, int> || std::same_as<T, bool> || std::same_as<T, float> ||
                      std::same_as<T, std::string>,
                  "T is not support type.");

public:
    /// A cell to Open later, for a key that is not known yet. Setting it before then throws.
    PersistenceData() = default;
    explicit PersistenceData(const std::string& key, T defaultValue = {}) { Open(key, std::move(defaultValue)); }
    // A copy would keep a value of its own and go stale.
    PersistenceData(PersistenceData&&) noexcept = default;
    PersistenceData& operator=(PersistenceData&&) noexcept = default;

    /// `key` is the owner's, as a rule "Class_Field".
    void Open(const std::string& key, T defaultValue = {});

    const T& Value() const { return _value; }
    /// Writes and raises OnValueChange, also when the value is the same.
    void SetValue(T value);
    /// Credits, or with a negative amount spends. The sum stops at the ends of an int.
    void Add(std::int64_t amount) requires std::same_as<T, int> {
        SetValue(SaturateToInt(std::int64_t{_value} + SaturateToInt(amount)));
    }

    /// The key in the store: "PersistenceData_System.Int32_Coop_Eggs".
    const std::string& GetKey() const { return _key; }

    /// With the old value and the new one.
    Event<T, T> OnValueChange;

private:
    void Read();
    void Save() const;

    std::string _key;
    T _value{};
};

} // namespace kelp
