#pragma once

#include <filesystem>

#include "engine/device/SaveStore.h"

namespace kelp {

class Database;

/// The save on disk: one SQLite file in the player's data folder, which this object holds against other games.
///
/// Opening a sound save copies it to a backup. A damaged one is set aside untouched, and the backup takes its place.
/// Everything here throws std::runtime_error, with a text fit for the player, when the disk fails it.
class SaveFile {
public:
    static constexpr const char* FileName = "save.db";
    static constexpr const char* BackupName = "save.backup.db";

    /// Makes the folder and the save if there are none.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();

    SaveValues Read() const;
    /// Stores these keys in one transaction; those that `values` lacks are deleted.
    void Write(const std::set<std::string>& keys, const SaveValues& values);
    /// Deletes these keys from the backup too, in one transaction.
    void EraseFromBackup(const std::set<std::string>& keys);
    /// Waits until all that was written is on the disk.
    void Sync();

private:
    class FolderLock;

    void BackUp(const std::filesystem::path& backup);

    std::filesystem::path backup;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
};

} // namespace kelp
