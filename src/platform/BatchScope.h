#pragma once

namespace platform {

class Database;

// While alive, every write of both stores goes into one transaction: a save pass becomes atomic
// and costs one sync. Scopes nest (inner ones join the outer transaction); the outermost commits
// when it ends. A scope destroyed while an exception unwinds the stack rolls back, and so does
// the whole outer transaction it joined. Movable, so a function can hand a scope to its caller.
// Must not outlive the Stores it came from.
class BatchScope {
public:
    explicit BatchScope(Database& database);
    ~BatchScope();
    BatchScope(BatchScope&& other) noexcept;
    BatchScope& operator=(BatchScope&& other) noexcept;
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    void End() noexcept;

    Database* database_;
    int uncaughtAtStart_;
};

}  // namespace platform
