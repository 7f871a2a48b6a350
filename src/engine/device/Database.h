#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/device/SaveStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kelp {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& text, bool isDamage, bool isFull)
        : std::runtime_error(text), isDamage(isDamage), isFull(isFull) {}
    bool isDamage; // the file's content is at fault, not the disk or the permissions
    bool isFull;   // the disk has no room left, whichever error SQLite made of that
};

/// An open SQLite file. Every failure is a DatabaseError.
class Database {
public:
    /// Makes the file if there is none, unless it is only to be read.
    explicit Database(const std::filesystem::path& file, bool isReadOnly = false);

    /// Runs one statement with its `?` filled in, and returns the values of all its rows in order.
    std::vector<SaveValue> Run(const std::string& sql, std::initializer_list<SaveValue> arguments = {});
    /// Abandons the open transaction, if there is one. Never throws.
    void RollBack();
    /// Closing normally folds the write-ahead log into the file; after this it does not.
    void LeaveUntouchedOnClose();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(const std::string& sql);
    void Check(int result) const;

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> handle;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> prepared;
};

} // namespace kelp
