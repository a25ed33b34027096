#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/BatchScope.h"
#include "platform/PreferencesStore.h"
#include "platform/SaveStore.h"
#include "platform/StoreStatus.h"

namespace platform {

class Database;
class DirectoryLock;

// The player's persistent state: one database with the save store and the preferences store
// over it. Opening never fails: a file that cannot be used is moved aside, and a directory that
// cannot hold a store (read-only, full, owned by another game) runs the session in memory from
// a copy of the save; each with a logged error and a Status() the game tells the player.
//
// One game at a time owns a data directory (DirectoryLock): a second one opening it reads the
// save and writes nothing.
class Stores {
public:
    static std::unique_ptr<Stores> Open(const std::filesystem::path& dataDir);
    static std::unique_ptr<Stores> OpenInMemory();
    ~Stores();
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    SaveStore& Save() { return save_; }
    PreferencesStore& Prefs() { return prefs_; }
    // All writes of both stores while the scope lives form one transaction.
    [[nodiscard]] BatchScope Batch();

    // Committed transactions so far; a save pass inside one Batch() adds exactly one.
    std::uint64_t CommitCount() const;
    // True when the store could not be opened on disk and nothing will persist.
    bool IsInMemory() const;
    // What opening found: whether the session saves, whether the save loaded, what was set aside.
    const StoreStatus& Status() const;

private:
    Stores(std::unique_ptr<DirectoryLock> lock, std::unique_ptr<Database> database);

    std::unique_ptr<DirectoryLock> lock_;  // released last, after the database is closed
    std::unique_ptr<Database> database_;   // before the stores: their statements die before it
    SaveStore save_;
    PreferencesStore prefs_;
};

}  // namespace platform
