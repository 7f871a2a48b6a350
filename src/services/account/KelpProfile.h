#pragma once

#include <variant>

#include "engine/base/Log.h"

namespace kelp {

/// A small dictionary of bools, ints, floats and texts, in the order of their keys' first use.
/// Each value comes back from its JSON form as the type it was set with: the float 2.0 as a float, the text "true"
/// as a text.
class KelpProfileUnit {
public:
    using Value = std::variant<bool, int, float, std::string>;

    /// An empty text gives an empty dictionary; a nested value is kept as its JSON text.
    /// Throws DataError for anything else but an object.
    explicit KelpProfileUnit(const std::string& json = {});

    /// T's empty value when the key holds another type; but an int reads as a float, since earlier versions wrote
    /// a whole float as an int.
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
        if constexpr (std::is_same_v<T, float>)
            if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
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
