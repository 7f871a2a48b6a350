#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>

namespace kelp {

/// A disk that fills up: lets SQLite's writes succeed so many times, and then fail for as long as it lives.
class FailingDisk {
public:
    explicit FailingDisk(int goodWrites) {
        writesLeft = goodWrites;
        EXPECT_EQ(system->xSetSystemCall(system, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(Write)), SQLITE_OK);
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk() { system->xSetSystemCall(system, nullptr, nullptr); }
    bool HasFailed() const { return writesLeft < 0; }

private:
    static ssize_t Write(int file, const void* bytes, size_t count, off64_t offset) {
        if (--writesLeft >= 0) return pwrite64(file, bytes, count, offset);
        errno = ENOSPC;
        return -1;
    }

    static inline int writesLeft = 0;
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
};

} // namespace kelp
