#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/RunState.h"

namespace kelp {

class SaveFile;

using SaveValue = std::variant<int, float, std::string>;
using SaveValues = std::map<std::string, SaveValue>;

/// The player's saved values: one flat set of keys, each holding an int, a float or a string.
///
/// A write is seen at once, and stored with all others of its frame as that frame ends: whole or not at all.
/// A value of another kind than the one asked for reads as the default. A run without a data folder saves nothing.
class SaveStore {
public:
    static SaveStore& Current() { return PerRun<SaveStore>(); }
    /// Throws when the data folder cannot be written or another game is using it.
    SaveStore();
    ~SaveStore();

    bool HasKey(const std::string& key) const { return values.contains(key); }
    /// Sorted.
    std::vector<std::string> Keys() const;
    std::optional<SaveValue> Find(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void Set(const std::string& key, SaveValue value);
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);
    /// Deletes the key from the save and from its backup, and leaves its value in neither file once this frame's
    /// commit is done: for a secret that has moved out of the save.
    void Erase(const std::string& key);
    void DeleteAll();

    /// Makes this frame's commit wait for the disk, so that it survives a power cut as well as a crash.
    void Flush() { mustReachDisk = true; }
    /// Whether the last commit failed, as on a full disk. What changed since the last one that worked is kept, and
    /// each frame tries again; the save on the disk stays as that one left it.
    bool IsFailing() const { return isFailing; }
    /// Ignores every later write of this run; earlier ones are still stored. After a reset, this keeps the game from
    /// saving its old state again as it quits.
    void Seal() { sealed = true; }

private:
    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    /// A failure is a fault, and the changes stay pending for the next frame.
    void Commit();

    std::unique_ptr<SaveFile> file;
    SaveValues values;
    std::set<std::string> changedKeys;
    std::set<std::string> erasedKeys; // still to be deleted from the backup
    bool mustReachDisk = false;
    bool sealed = false;
    bool isFailing = false;
};

} // namespace kelp
