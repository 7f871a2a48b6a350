#pragma once

#include <variant>

#include "engine/base/Log.h"

namespace kelp {

/// A small dictionary of bools, ints, floats and texts, in the order of their keys' first use.
/// Its JSON form goes by each value's text, so the float 2.0 comes back as an int and the text "true" as a bool.
class KelpProfileUnit {
public:
    using Value = std::variant<bool, int, float, std::string>;

    /// An empty text gives an empty dictionary; a nested value is kept as its JSON text.
    /// Throws DataError for anything else but an object.
    explicit KelpProfileUnit(const std::string& json = {});

    /// T's empty value when the key holds another type.
    template <class T>
    T Get(const std::string& key, T defaultValue) const {
        if (const Value* value = Find(key)) return ParseByJson<T>(*value);
        Log::Warning("You use key:" + key + " get profile is not exist");
        return defaultValue;
    }
    void Set(const std::string& key, Value value);
    std::string DicToJsonString() const;

    template <class T>
    static T ParseByJson(const Value& value) {
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        Log::Error("Parse error. check type");
        return {};
    }
    static Value JsonToObj(const std::string& text);

    std::vector<std::pair<std::string, Value>> KeyToObj;

private:
    const Value* Find(const std::string& key) const;
};

/// The player's profile: saved on the device, and posted to the backend at every change.
class KelpProfile {
public:
    static constexpr const char* InitKey = "init";

    static bool IsInit() { return Get(InitKey, false); }
    /// Replaces the profile without posting it. A text that is no profile changes nothing.
    static void UpdateLocalJsonData(const std::string& json);

    template <class T>
    static T Get(const std::string& key, T defaultValue) {
        return Unit().Get(key, std::move(defaultValue));
    }
    static void Set(const std::string& key, KelpProfileUnit::Value value);

private:
    static KelpProfileUnit& Unit();
};

} // namespace kelp
