/*
 * Wraps an SQLite connection and turns result codes into DatabaseError. Run takes a statement from
 * the cache in Prepare, binds the arguments, steps through the rows and resets the statement for
 * its next use. The failures of opening, preparing, binding and stepping all pass through Check,
 * which sorts them into damage, a full disk and the rest.
 */
#include "engine/device/Database.h"

#include <sqlite3.h>

#include <cerrno>
#include <cmath>

namespace kelp {
namespace {

int Bind(sqlite3_stmt* statement, int index, const SaveValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *whole);
    if (const float* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *real);
    const std::string& text = std::get<std::string>(value);
    // The text is copied, since the cached statement keeps its binding after Run has returned and
    // the argument is gone.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

SaveValue Column(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_INTEGER) return sqlite3_column_int(statement, index);
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement, index));
    if (type == SQLITE_NULL) return NAN; // which SQLite stores as null
    const unsigned char* text = sqlite3_column_text(statement, index);
    // The length is asked for after the text, as fetching the text may convert the value. Building
    // from a length keeps null characters inside it.
    return std::string(text, text + sqlite3_column_bytes(statement, index));
}

} // namespace

void Database::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

// The header declares the statements after the handle, so they are destroyed first; SQLite refuses
// to close a connection that still has statements.
void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, bool isReadOnly) : path(std::filesystem::absolute(file)) {
    sqlite3* opened = nullptr;
    const int flags = isReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    // SQLite usually gives a handle even when opening fails, and it must be closed. Taking it
    // before the check sees to that, and lets Check ask it for the system error.
    handle.reset(opened);
    Check(result);
}

std::vector<SaveValue> Database::Run(const std::string& sql, std::initializer_list<SaveValue> arguments) {
    sqlite3_stmt* statement = Prepare(sql);
    int index = 0;
    // Parameters count from 1. A reset keeps the old bindings, so pass a value for every `?` each
    // time.
    for (const SaveValue& argument : arguments) Check(Bind(statement, ++index, argument));
    std::vector<SaveValue> values;
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            values.push_back(Column(statement, column));
    Check(sqlite3_reset(statement)); // which repeats the error of the last step
    return values;
}

void Database::RollBack() {
    sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::LeaveUntouchedOnClose() {
    Check(sqlite3_db_config(handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

sqlite3_stmt* Database::Prepare(const std::string& sql) {
    // Keyed by the exact SQL text, and kept as long as the connection: put changing values into
    // arguments, not into the text. A failed preparation leaves a null entry, which the next call
    // tries again.
    auto& statement = prepared[sql];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        Check(sqlite3_prepare_v2(handle.get(), sql.c_str(), -1, &made, nullptr));
        statement.reset(made);
    }
    return statement.get();
}

void Database::Check(int result) const {
    if (result == SQLITE_OK) return;
    // The plain error is what a missing table gives.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // A full disk that fails the shared memory or the log, as at the start, is only "disk I/O error".
    const bool isFull = result == SQLITE_FULL || (handle && sqlite3_system_errno(handle.get()) == ENOSPC);
    throw DatabaseError(path.string() + ": " + sqlite3_errstr(result), isDamage, isFull);
}

} // namespace kelp
