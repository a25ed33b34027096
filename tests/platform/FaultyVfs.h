#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform::testing {

// Makes SQLite's default file system misbehave for the scope, the way a real machine can, so the
// stores' answers to it can be tested without root rights, a full disk or a read-only mount:
//
// - ReadOnlyFolder: files that do not exist cannot be created and existing ones open read-only,
//   as in a folder the process may not write (whoever runs the test, root included);
// - DiskFull: every write reports that the disk is full.
//
// Registered as SQLite's default while alive; only one at a time.
class FaultyVfs {
public:
    enum class Fault { ReadOnlyFolder, DiskFull };

    explicit FaultyVfs(Fault fault) : fault_(fault) {
        real_ = sqlite3_vfs_find(nullptr);
        if (!real_)
            throw std::runtime_error("no default VFS");
        vfs_ = *real_;
        vfs_.zName = "qb-faulty";
        vfs_.pAppData = this;
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pNext = nullptr;
        vfs_.xOpen = &Open;
        vfs_.xDelete = &Delete;
        vfs_.xAccess = &Access;
        if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK)
            throw std::runtime_error("cannot register the faulty VFS");
    }
    ~FaultyVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

private:
    struct File {
        sqlite3_file base;
        FaultyVfs* owner;
        sqlite3_file* real;
    };

    static FaultyVfs& Of(sqlite3_vfs* vfs) { return *static_cast<FaultyVfs*>(vfs->pAppData); }
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static FaultyVfs& Owner(sqlite3_file* file) { return *reinterpret_cast<File*>(file)->owner; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        FaultyVfs& self = Of(vfs);
        File* shim = reinterpret_cast<File*>(file);
        shim->base.pMethods = nullptr;
        shim->owner = &self;
        shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
        if (self.fault_ == Fault::ReadOnlyFolder && name) {
            std::error_code ec;
            const bool exists = std::filesystem::exists(name, ec);
            if (!exists && (flags & SQLITE_OPEN_CREATE))
                return SQLITE_CANTOPEN;
            if (flags & SQLITE_OPEN_READWRITE)
                flags =
                    (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        const int rc = self.real_->xOpen(self.real_, name, shim->real, flags, outFlags);
        if (rc != SQLITE_OK)
            return rc;
        self.methods_ = *shim->real->pMethods;
        self.methods_.xClose = &Close;
        self.methods_.xRead = &Read;
        self.methods_.xWrite = &Write;
        self.methods_.xTruncate = &Truncate;
        self.methods_.xSync = &Sync;
        self.methods_.xFileSize = &FileSize;
        self.methods_.xLock = &Lock;
        self.methods_.xUnlock = &Unlock;
        self.methods_.xCheckReservedLock = &CheckReservedLock;
        self.methods_.xFileControl = &FileControl;
        self.methods_.xSectorSize = &SectorSize;
        self.methods_.xDeviceCharacteristics = &DeviceCharacteristics;
        self.methods_.xShmMap = &ShmMap;
        self.methods_.xShmLock = &ShmLock;
        self.methods_.xShmBarrier = &ShmBarrier;
        self.methods_.xShmUnmap = &ShmUnmap;
        self.methods_.xFetch = &Fetch;
        self.methods_.xUnfetch = &Unfetch;
        shim->base.pMethods = &self.methods_;
        return SQLITE_OK;
    }
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
        FaultyVfs& self = Of(vfs);
        if (self.fault_ == Fault::ReadOnlyFolder)
            return SQLITE_IOERR_DELETE;
        return self.real_->xDelete(self.real_, name, syncDir);
    }
    static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
        FaultyVfs& self = Of(vfs);
        const int rc = self.real_->xAccess(self.real_, name, flags, out);
        if (rc == SQLITE_OK && self.fault_ == Fault::ReadOnlyFolder &&
            flags == SQLITE_ACCESS_READWRITE)
            *out = 0;
        return rc;
    }

    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
    }
    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        if (Owner(f).fault_ == Fault::DiskFull)
            return SQLITE_FULL;
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
        return Real(f)->pMethods->xFileSize(Real(f), size);
    }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) {
        return Real(f)->pMethods->xUnlock(Real(f), level);
    }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) {
        return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
    }
    static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* data) {
        return Real(f)->pMethods->xUnfetch(Real(f), offset, data);
    }

    Fault fault_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
};

}  // namespace platform::testing
