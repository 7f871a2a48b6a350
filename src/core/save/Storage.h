#pragma once

#include <string>

namespace kelp {

/// The game's one way to the save: a flat store of ints, floats and texts. A write is seen at once.
/// A key that is absent, or holds another kind of value, reads as the default.
class Storage {
public:
    static Storage& Instance();

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    /// Deletes the key from the save's backup as well, so that no copy of a secret that has moved out stays behind.
    void EraseKey(const std::string& key);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetString(const std::string& key, const std::string& value);
    // A bool is stored as the int 0 or 1.
    bool GetBool(const std::string& key, bool defaultValue = false) const { return GetInt(key, defaultValue) != 0; }
    void SetBool(const std::string& key, bool value) { SetInt(key, value); }
};

} // namespace kelp
