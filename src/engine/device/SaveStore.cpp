/*
 * Serves lookups from a copy of the save in memory, so the file is read once, at construction. A
 * write changes that copy and notes its key; Commit, run in the Commit phase and at destruction,
 * hands the noted keys to the SaveFile. Without a data folder there is no file, and Commit is
 * never run.
 */
#include "engine/device/SaveStore.h"

#include "engine/base/Log.h"
#include "engine/device/SaveFile.h"
#include "engine/scene/Engine.h"

namespace kelp {

SaveStore::SaveStore() {
    Engine& engine = Engine::Current();
    if (engine.Options().dataFolder.empty()) return;
    file = std::make_unique<SaveFile>(engine.Options().dataFolder);
    values = file->Read();
    engine.On(Phase::Commit).Subscribe(Owner(), [this] { Commit(); });
}

SaveStore::~SaveStore() {
    if (file) Commit();
}

std::vector<std::string> SaveStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

std::optional<SaveValue> SaveStore::Find(const std::string& key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

template <class T>
T SaveStore::Get(const std::string& key, const T& fallback) const {
    const auto entry = values.find(key);
    // No conversion: a stored int 3 asked for as a float gives the fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int SaveStore::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float SaveStore::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

std::string SaveStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void SaveStore::Set(const std::string& key, SaveValue value) {
    if (sealed) return;
    const auto [entry, isNew] = values.try_emplace(key);
    // A new entry starts as int 0, so without isNew a first Set to 0 would look unchanged and
    // never be stored.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    changedKeys.insert(key);
}

void SaveStore::DeleteKey(const std::string& key) {
    if (!sealed && values.erase(key) > 0) changedKeys.insert(key);
}

void SaveStore::Erase(const std::string& key) {
    if (sealed) return;
    DeleteKey(key);
    // Noted even if the save lacks the key, as the backup may still hold it.
    erasedKeys.insert(key);
    mustReachDisk = true; // or the value would stay in the file, under the log that deletes it
}

void SaveStore::DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

// Each set is cleared only once its own step has worked, so a throw leaves that step and the later
// ones pending for the next try.
void SaveStore::Commit() {
    isFailing = true;
    Guarded("saving", [this] {
        if (!changedKeys.empty()) file->Write(changedKeys, values);
        changedKeys.clear();
        if (!erasedKeys.empty()) file->EraseFromBackup(erasedKeys);
        erasedKeys.clear();
        if (mustReachDisk) file->Sync();
        mustReachDisk = false;
        isFailing = false;
    });
}

} // namespace kelp
