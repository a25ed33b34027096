/*
 * Picks the database a session runs on, then answers status, batch and commit questions from it.
 * Opening goes in a fixed order: directory, lock, database. Both stores sit on the same database
 * object, which is why one batch can span them.
 */
#include "platform/Stores.h"

#include "engine/Log.h"
#include "platform/DataDirectory.h"
#include "platform/Database.h"
#include "platform/DirectoryLock.h"

namespace platform {

Stores::Stores(std::unique_ptr<DirectoryLock> lock, std::unique_ptr<Database> database)
    : lock_(std::move(lock)),
      database_(std::move(database)),
      save_(*database_),
      prefs_(*database_) {}

// Defined here, where the lock and the database are complete types; the header only declares them,
// and unique_ptr cannot delete an incomplete type.
Stores::~Stores() = default;

std::unique_ptr<Stores> Stores::Open(const std::filesystem::path& dataDir) {
    // A directory that cannot be created is logged; Database::Open then falls back to memory.
    DataDirectory::Ensure(dataDir);
    auto lock = std::make_unique<DirectoryLock>(dataDir);
    if (lock->Current() == DirectoryLock::State::HeldByOther) {
        engine::Log::Error("save store: another game is running on " + dataDir.string() +
                           "; this one reads its save and saves nothing");
        // The constructor is private, out of make_unique's reach. This session holds no lock, so
        // it passes null.
        return std::unique_ptr<Stores>(
            new Stores(nullptr, Database::OpenCopy(dataDir, StoreCondition::InUse)));
    }
    return std::unique_ptr<Stores>(new Stores(std::move(lock), Database::Open(dataDir)));
}

std::unique_ptr<Stores> Stores::OpenInMemory() {
    return std::unique_ptr<Stores>(new Stores(nullptr, Database::OpenInMemory()));
}

const StoreStatus& Stores::Status() const {
    return database_->Status();
}

BatchScope Stores::Batch() {
    return BatchScope(*database_);
}

std::uint64_t Stores::CommitCount() const {
    return database_->CommitCount();
}

bool Stores::IsInMemory() const {
    return database_->IsInMemory();
}

}  // namespace platform
