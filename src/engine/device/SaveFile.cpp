/*
 * Keeps saved values in an SQLite database with a backup beside it. The constructor locks the
 * folder before it opens anything; Open then sets a damaged save aside, restores the backup or
 * creates an empty table, and refreshes the backup from a save that was sound. Read, Write and
 * Sync use the database that this leaves open. Peek needs no SaveFile and takes no lock.
 */
#include "engine/device/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/device/Database.h"

namespace kelp {
namespace {

namespace fs = std::filesystem;

// New databases are created with this page size, and IsSound measures files against it, so a
// change would make existing saves of another size look cut off.
constexpr std::uintmax_t PageBytes = 4096;
constexpr const char* LogEnding = "-wal";
constexpr const char* FileEndings[] = {LogEnding, "-shm", "-journal", ""}; // SQLite's companions, then the file

fs::path With(fs::path file, std::string_view ending) {
    // Adds to the file name itself, so "a" becomes "a-wal"; the / operator would add a folder
    // level.
    return file += ending;
}

void Remove(const fs::path& file) {
    // The main file goes last, so an interruption cannot leave a log without its file, to be taken
    // for part of the next one.
    for (const char* ending : FileEndings) fs::remove(With(file, ending));
}

bool IsSound(const fs::path& file) {
    // SQLite takes an empty file for a new one, and fills a cut-off page with zeros without a word.
    const std::uintmax_t bytes = fs::file_size(file);
    const bool hasLog = fs::exists(With(file, LogEnding)) && !fs::is_empty(With(file, LogEnding));
    // A whole file is a multiple of 4096 bytes: 12288 passes, while 10000 leaves 1808 over. With a
    // log the length proves nothing, as pages may still be waiting there, and SQLite's own check
    // decides.
    if (bytes == 0 || (bytes % PageBytes != 0 && !hasLog)) return false;
    try {
        Database database(file);
        database.LeaveUntouchedOnClose();
        database.Run("SELECT key, value FROM saved LIMIT 1");
        // A sound database answers with the single row "ok"; otherwise the rows describe the
        // problems.
        return database.Run("PRAGMA integrity_check") == std::vector<SaveValue>{"ok"};
    } catch (const DatabaseError& error) {
        if (error.isDamage) return false;
        // Other errors say nothing about the content, so the file must not be set aside for them.
        throw;
    }
}

void SetAsideIfDamaged(const fs::path& file) {
    if (!fs::exists(file) || IsSound(file)) return;
    fs::path aside;
    // Finds the first free number: if ".damaged1" exists, the file becomes ".damaged2", and
    // earlier ones are kept.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = With(file, Format(".damaged{0}", number));
    for (const char* ending : FileEndings)
        if (fs::exists(With(file, ending))) fs::rename(With(file, ending), With(aside, ending));
    std::fprintf(stderr, "%s is damaged and was set aside as %s\n", file.c_str(), aside.filename().c_str());
}

/// Makes a file under another name first, so that a crash never leaves half of one. A draft that fails, as on a
/// full disk, is removed, and the file stays as it was.
template <class Maker>
void ReplaceWhole(const fs::path& file, Maker make) {
    const fs::path draft = With(file, ".new");
    // A draft left by a crash would make copying the backup or creating the table fail.
    Remove(draft);
    try {
        make(draft);
    } catch (...) {
        std::error_code ignored;
        // Errors of the clean-up are ignored, so that the caller gets the one that made the draft
        // fail.
        for (const char* ending : FileEndings) fs::remove(With(draft, ending), ignored);
        throw;
    }
    // The draft lies in the same folder, so the rename replaces the file in one step. Only the
    // main file moves, so the maker must have closed its database by now.
    fs::rename(draft, file);
}

void RestoreOrCreate(const fs::path& file, const fs::path& backup) {
    // A damaged backup must not be restored; once it is set aside, an empty save is created
    // instead.
    SetAsideIfDamaged(backup);
    Remove(file); // a log left over belongs to the lost file
    ReplaceWhole(file, [&](const fs::path& draft) {
        if (fs::exists(backup)) {
            fs::copy_file(backup, draft);
            return;
        }
        Database database(draft);
        // Has to come before the table, since the page size is fixed once the database has
        // content.
        database.Run(Format("PRAGMA page_size = {0}", PageBytes));
        database.Run("CREATE TABLE saved (key TEXT PRIMARY KEY NOT NULL, value)");
    });
}

std::string TextOf(SaveRefusal reason, const fs::path& folder, const std::string& detail) {
    switch (reason) {
        case SaveRefusal::DiskFull:
            return "the disk is full: there is no room for the save in " + folder.string() + " (" + detail + ")";
        case SaveRefusal::CannotWrite: return "cannot write to " + folder.string() + ": " + detail;
        case SaveRefusal::InUse: break;
    }
    return "another game is already using " + folder.string();
}

} // namespace

/// The system lets go of the lock however the process ends.
class SaveFile::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        // O_CLOEXEC keeps the descriptor out of programs the game starts, which would otherwise
        // hold the lock after the game has ended.
        descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // In a folder without write permission an existing lock file may still open, so the folder
        // is checked as well.
        if (descriptor < 0 || access(folder.c_str(), W_OK) != 0) {
            const bool isFull = error ? error == std::errc::no_space_on_device : errno == ENOSPC;
            Refuse(isFull ? SaveRefusal::DiskFull : SaveRefusal::CannotWrite, folder,
                   error ? error.message() : std::strerror(errno));
        }
        // LOCK_NB makes a second game fail at once instead of waiting for the first to end.
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) Refuse(SaveRefusal::InUse, folder, {});
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor); }

private:
    [[noreturn]] void Refuse(SaveRefusal reason, const fs::path& folder, const std::string& detail) const {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        if (descriptor >= 0) close(descriptor);
        throw SaveRefused(reason, folder, detail);
    }

    int descriptor = -1;
};

SaveRefused::SaveRefused(SaveRefusal reason, fs::path folder, const std::string& detail)
    : std::runtime_error(TextOf(reason, folder, detail)), reason(reason), folder(std::move(folder)) {}

SaveFile::SaveFile(const fs::path& folder) : backup(folder / BackupName), lock(std::make_unique<FolderLock>(folder)) {
    try {
        Open(folder / FileName);
    } catch (const DatabaseError& error) {
        // Damage is passed on as it is, unless the disk is also full; then the full disk is
        // reported, as the player can do something about that.
        if (error.isDamage && !error.isFull) throw;
        throw SaveRefused(error.isFull ? SaveRefusal::DiskFull : SaveRefusal::CannotWrite, folder, error.what());
    } catch (const fs::filesystem_error& error) {
        const bool isFull = error.code() == std::errc::no_space_on_device;
        throw SaveRefused(isFull ? SaveRefusal::DiskFull : SaveRefusal::CannotWrite, folder, error.what());
    }
}

void SaveFile::Open(const fs::path& file) {
    SetAsideIfDamaged(file);
    // Asked after damage was set aside, so a file still here passed the check. A restored or new
    // save needs no backup yet.
    const bool isSound = fs::exists(file);
    if (!isSound) RestoreOrCreate(file, backup);
    database = std::make_unique<Database>(file);
    database->Run("PRAGMA journal_mode = WAL");
    // With a write-ahead log this syncs at checkpoints and not at each commit. A power cut may
    // lose the latest commits but leaves the database consistent; Sync forces the checkpoint.
    database->Run("PRAGMA synchronous = NORMAL");
    database->Run("PRAGMA secure_delete = ON"); // a deleted value is overwritten, not only forgotten
    if (isSound) Guarded("backing up the save", [&] { BackUp(backup); });
}

SaveFile::~SaveFile() = default;

std::optional<SaveValue> SaveFile::Peek(const fs::path& folder, const std::string& key) {
    for (const char* name : {FileName, BackupName}) {
        try {
            if (!fs::exists(folder / name)) continue;
            Database database(folder / name, /*isReadOnly=*/true);
            const std::vector<SaveValue> found = database.Run("SELECT value FROM saved WHERE key = ?", {key});
            // A save that can be read has the last word: if it lacks the key, the backup is not
            // asked.
            return found.empty() ? std::nullopt : std::optional(found.front());
        } catch (const std::exception&) {
            // as on a full disk, where the save's shared memory cannot grow: the backup keeps no log
        }
    }
    return std::nullopt;
}

void SaveFile::BackUp(const fs::path& backup) {
    // SQLite writes the copy itself because a plain file copy would miss commits that are still in
    // the log.
    ReplaceWhole(backup,
                 [&](const fs::path& draft) { database->Run("VACUUM INTO ?", {fs::absolute(draft).string()}); });
}

SaveValues SaveFile::Read() const {
    const std::vector<SaveValue> cells = database->Run("SELECT CAST(key AS TEXT), value FROM saved");
    SaveValues values;
    // The cells come as one flat list, two to a row: with i = 2 the key is cell 2 and its value
    // cell 3. The cast in the query makes the key text, as std::get requires.
    for (std::size_t i = 0; i < cells.size(); i += 2) values.emplace(std::get<std::string>(cells[i]), cells[i + 1]);
    return values;
}

// Stores the given keys in one transaction, so all of them change or none. A key missing from the
// values is deleted, and rows of other keys stay as they are.
void SaveFile::Write(const std::set<std::string>& keys, const SaveValues& values) {
    try {
        database->Run("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            if (entry == values.end())
                database->Run("DELETE FROM saved WHERE key = ?", {key});
            else
                database->Run("INSERT INTO saved VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2",
                              {key, entry->second});
        }
        database->Run("COMMIT");
    } catch (const DatabaseError&) {
        database->RollBack();
        throw;
    }
}

void SaveFile::EraseFromBackup(const std::set<std::string>& keys) {
    if (!fs::exists(backup)) return;
    Database copy(backup);
    // This setting belongs to a connection, so the one made in Open does not cover the backup.
    copy.Run("PRAGMA secure_delete = ON");
    copy.Run("BEGIN IMMEDIATE");
    for (const std::string& key : keys) copy.Run("DELETE FROM saved WHERE key = ?", {key});
    copy.Run("COMMIT");
}

void SaveFile::Sync() {
    // Copies the whole log into the database file and syncs it, so that earlier commits outlast a
    // power cut.
    database->Run("PRAGMA wal_checkpoint(FULL)");
}

} // namespace kelp
