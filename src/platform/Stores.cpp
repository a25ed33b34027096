#include "platform/Stores.h"

#include "platform/DataDirectory.h"
#include "platform/Database.h"

namespace platform {

Stores::Stores(std::unique_ptr<Database> database)
    : database_(std::move(database)), save_(*database_), prefs_(*database_) {}

Stores::~Stores() = default;

std::unique_ptr<Stores> Stores::Open(const std::filesystem::path& dataDir) {
    // A directory that cannot be created is logged; Database::Open then falls back to memory.
    DataDirectory::Ensure(dataDir);
    return std::unique_ptr<Stores>(new Stores(Database::Open(dataDir)));
}

std::unique_ptr<Stores> Stores::OpenInMemory() {
    return std::unique_ptr<Stores>(new Stores(Database::OpenInMemory()));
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
