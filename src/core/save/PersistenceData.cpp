/*
 * Keeps a typed value in memory in step with its entry in the store. Open builds the full key from
 * the type's name and the owner's key, and SetValue changes the memory, writes the store and then
 * tells the listeners, in that order. The Stored specialisations pick the name, getter and setter
 * for each type.
 */
#include "core/save/PersistenceData.h"

#include <limits>

#include "core/save/Storage.h"
#include "engine/base/Format.h"

namespace kelp {
namespace {

/// How a value type is named in a key, and how it goes to and from the store.
template <class T>
struct Stored;

// The names in these entries are part of the keys in the save, so changing one would leave the
// values saved under it unread.
template <>
struct Stored<int> {
    static constexpr const char* Name = "System.Int32";
    static constexpr auto Get = &Storage::GetInt;
    static constexpr auto Set = &Storage::SetInt;
};

template <>
struct Stored<bool> {
    static constexpr const char* Name = "System.Boolean";
    static constexpr auto Get = &Storage::GetBool;
    static constexpr auto Set = &Storage::SetBool;
};

template <>
struct Stored<float> {
    static constexpr const char* Name = "System.Single";
    static constexpr auto Get = &Storage::GetFloat;
    static constexpr auto Set = &Storage::SetFloat;
};

template <>
struct Stored<std::string> {
    static constexpr const char* Name = "System.String";
    static constexpr auto Get = &Storage::GetString;
    static constexpr auto Set = &Storage::SetString;
};

} // namespace

int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide: 3,000,000,000 gives 2,147,483,647, where a bare cast would
    // turn negative.
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

template <class T>
void PersistenceData<T>::Open(const std::string& key, T defaultValue) {
    _key = Format("PersistenceData_{0}_{1}", Stored<T>::Name, key);
    _value = std::move(defaultValue);
    // Without this check Read would replace the default with T{}, which is what it asks for when
    // the key is absent.
    if (Storage::Instance().HasKey(_key)) Read();
}

template <class T>
void PersistenceData<T>::SetValue(T value) {
    if (_key.empty()) throw std::logic_error("a saved value was set before it was opened");
    // The old value is kept for the listeners, who run after the save and so find the new one in
    // memory and in the store.
    const T oldValue = std::exchange(_value, value);
    Save();
    OnValueChange.Raise(oldValue, value);
}

template <class T>
void PersistenceData<T>::Read() {
    _value = (Storage::Instance().*Stored<T>::Get)(_key, T{});
}

template <class T>
void PersistenceData<T>::Save() const {
    (Storage::Instance().*Stored<T>::Set)(_key, _value);
}

// The template bodies are in this file, so a further type needs a line here, a Stored entry and a
// place in the header's static_assert.
template class PersistenceData<int>;
template class PersistenceData<bool>;
template class PersistenceData<float>;
template class PersistenceData<std::string>;

} // namespace kelp
