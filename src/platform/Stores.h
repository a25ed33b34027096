#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/BatchScope.h"
#include "platform/PreferencesStore.h"
#include "platform/SaveStore.h"

namespace platform {

class Database;

// The player's persistent state: one database with the save store and the preferences store
// over it. Opening never fails: a damaged file is moved aside and a directory that cannot hold a
// store falls back to memory, both with a logged error.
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

private:
    explicit Stores(std::unique_ptr<Database> database);

    std::unique_ptr<Database> database_;  // declared first: the stores' statements die before it
    SaveStore save_;
    PreferencesStore prefs_;
};

}  // namespace platform
