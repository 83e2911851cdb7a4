// SPDX-License-Identifier: MIT
#pragma once
// A disk that fails on demand: while a FaultyDisk lives, every SQLite file opened through the
// default VFS goes through it. Reads can be made to fail (a bad sector), and writes can be cut
// off after a given number of them (a full disk, or a process killed at that point: the file
// then holds exactly the writes that came before), and a database can be made write-protected.
// It also counts the sleeps of connections opened through it: a connection waiting for a lock
// held elsewhere sleeps, so none means it never waited.
#include <sqlite3.h>

#include <cstring>

class FaultyDisk {
public:
    FaultyDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "faulty-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        vfs_.xSleep = &Sleep;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    bool failReads = false;
    // Writes (and truncations and syncs) still allowed before every one fails; -1: no limit.
    long writesLeft = -1;
    int writeError = SQLITE_FULL;
    long writes = 0;  // how many went through so far
    // A database opened now opens as a write-protected file does: for reading only.
    bool readOnly = false;
    long sleeps = 0;

private:
    struct File {
        sqlite3_file base;
        FaultyDisk* disk;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    static sqlite3_file* R(sqlite3_file* f) { return Of(f)->real(); }

    bool AllowWrite() {
        if (writesLeft == 0) return false;
        if (writesLeft > 0) --writesLeft;
        ++writes;
        return true;
    }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
        File* f = Of(file);
        std::memset(f, 0, sizeof(File));
        if (disk->readOnly && (flags & SQLITE_OPEN_MAIN_DB))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        const int rc = disk->real_->xOpen(disk->real_, name, f->real(), flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        f->disk = disk;
        const int version = f->real()->pMethods ? f->real()->pMethods->iVersion : 0;
        file->pMethods = version >= 3 ? &kMethods : &kMethodsV1;
        return SQLITE_OK;
    }

    static int Sleep(sqlite3_vfs* vfs, int microseconds) {
        auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
        ++disk->sleeps;
        return disk->real_->xSleep(disk->real_, microseconds);
    }

    static int Close(sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); }
    static int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
        if (Of(f)->disk->failReads) return SQLITE_IOERR_READ;
        return R(f)->pMethods->xRead(R(f), out, n, at);
    }
    static int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
        if (!Of(f)->disk->AllowWrite()) return Of(f)->disk->writeError;
        return R(f)->pMethods->xWrite(R(f), in, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (!Of(f)->disk->AllowWrite()) return Of(f)->disk->writeError;
        return R(f)->pMethods->xTruncate(R(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        if (Of(f)->disk->writesLeft == 0) return SQLITE_IOERR_FSYNC;
        return R(f)->pMethods->xSync(R(f), flags);
    }
    static int Size(sqlite3_file* f, sqlite3_int64* size) { return R(f)->pMethods->xFileSize(R(f), size); }
    static int Lock(sqlite3_file* f, int level) { return R(f)->pMethods->xLock(R(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return R(f)->pMethods->xUnlock(R(f), level); }
    static int CheckLock(sqlite3_file* f, int* out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); }
    static int Control(sqlite3_file* f, int op, void* arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); }
    static int SectorSize(sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); }
    static int Characteristics(sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return R(f)->pMethods->xShmMap(R(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return R(f)->pMethods->xShmLock(R(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return R(f)->pMethods->xShmUnmap(R(f), deleteFlag); }
    // Memory-mapped reads would bypass Read: refuse them so every read comes through here.
    static int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
        *out = nullptr;
        return SQLITE_OK;
    }
    static int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

    static constexpr sqlite3_io_methods kMethods = {
        3,         &Close,     &Read,    &Write,      &Truncate,        &Sync,   &Size,    &Lock,
        &Unlock,   &CheckLock, &Control, &SectorSize, &Characteristics, &ShmMap, &ShmLock, &ShmBarrier,
        &ShmUnmap, &Fetch,     &Unfetch};
    static constexpr sqlite3_io_methods kMethodsV1 = {
        1,       &Close,     &Read,    &Write,      &Truncate,        &Sync,   &Size,   &Lock,
        &Unlock, &CheckLock, &Control, &SectorSize, &Characteristics, nullptr, nullptr, nullptr,
        nullptr, nullptr,    nullptr};

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};
