#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/device/SaveStore.h"

namespace kelp {

class Database;

/// Why a data folder cannot hold the save, so that the game cannot start on it.
enum class SaveRefusal { DiskFull, CannotWrite, InUse };

/// Its text is a line for the player, in English.
struct SaveRefused : std::runtime_error {
    SaveRefused(SaveRefusal reason, std::filesystem::path folder, const std::string& detail);
    SaveRefusal reason;
    std::filesystem::path folder;
};

/// The save on disk: one SQLite file in the player's data folder, which this object holds against other games.
///
/// Opening a sound save copies it to a backup. A damaged one is set aside untouched, and the backup takes its place.
/// Everything here throws std::runtime_error, with a text fit for the player, when the disk fails it.
class SaveFile {
public:
    static constexpr const char* FileName = "save.db";
    static constexpr const char* BackupName = "save.backup.db";

    /// Makes the folder and the save if there are none. Throws SaveRefused when the folder cannot be used.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();

    /// One value of the save in a folder, or else of its backup, read without the folder's lock and without changing
    /// either file: for a launch that was refused. Nothing when neither can be read or the value is not there.
    static std::optional<SaveValue> Peek(const std::filesystem::path& folder, const std::string& key);

    SaveValues Read() const;
    /// Stores these keys in one transaction; those that `values` lacks are deleted.
    void Write(const std::set<std::string>& keys, const SaveValues& values);
    /// Deletes these keys from the backup too, in one transaction.
    void EraseFromBackup(const std::set<std::string>& keys);
    /// Waits until all that was written is on the disk.
    void Sync();

private:
    class FolderLock;

    void Open(const std::filesystem::path& file);
    void BackUp(const std::filesystem::path& backup);

    std::filesystem::path backup;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
};

} // namespace kelp
