#include "platform/BatchScope.h"

#include <exception>
#include <utility>

#include "platform/Database.h"

namespace platform {

BatchScope::BatchScope(Database& database)
    : database_(&database), uncaughtAtStart_(std::uncaught_exceptions()) {
    database_->BeginBatch();
}

BatchScope::~BatchScope() {
    End();
}

BatchScope::BatchScope(BatchScope&& other) noexcept
    : database_(std::exchange(other.database_, nullptr)),
      uncaughtAtStart_(other.uncaughtAtStart_) {}

BatchScope& BatchScope::operator=(BatchScope&& other) noexcept {
    if (this != &other) {
        End();
        database_ = std::exchange(other.database_, nullptr);
        uncaughtAtStart_ = other.uncaughtAtStart_;
    }
    return *this;
}

void BatchScope::End() noexcept {
    if (!database_)
        return;
    // More exceptions in flight than when the scope began: this scope is being unwound, so the
    // pass it guards did not finish and must not be half-saved.
    const bool unwinding = std::uncaught_exceptions() > uncaughtAtStart_;
    std::exchange(database_, nullptr)->EndBatch(!unwinding);
}

}  // namespace platform
