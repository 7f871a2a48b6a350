/*
 * Forwards each call to the SaveStore that is current at that moment and holds no values of its
 * own. Since the store is looked up anew for each call, nothing here can go stale.
 */
#include "core/save/Storage.h"

#include "engine/device/SaveStore.h"

namespace kelp {

Storage& Storage::Instance() {
    return PerRun<Storage>();
}

bool Storage::HasKey(const std::string& key) const {
    return SaveStore::Current().HasKey(key);
}
// Makes no promise about the save's backup; a value that must vanish from there too needs
// EraseKey.
void Storage::DeleteKey(const std::string& key) {
    SaveStore::Current().DeleteKey(key);
}
void Storage::EraseKey(const std::string& key) {
    SaveStore::Current().Erase(key);
}

// Bools come through here as well: GetBool(key, true) passes 1 as the default, and a stored number
// other than 0 reads as true.
int Storage::GetInt(const std::string& key, int defaultValue) const {
    return SaveStore::Current().GetInt(key, defaultValue);
}
void Storage::SetInt(const std::string& key, int value) {
    SaveStore::Current().SetInt(key, value);
}

float Storage::GetFloat(const std::string& key, float defaultValue) const {
    return SaveStore::Current().GetFloat(key, defaultValue);
}
void Storage::SetFloat(const std::string& key, float value) {
    SaveStore::Current().SetFloat(key, value);
}

std::string Storage::GetString(const std::string& key, const std::string& defaultValue) const {
    return SaveStore::Current().GetString(key, defaultValue);
}
void Storage::SetString(const std::string& key, const std::string& value) {
    SaveStore::Current().SetString(key, value);
}

} // namespace kelp
