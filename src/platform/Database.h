#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/StoreStatus.h"

struct sqlite3;

namespace platform {

class Statement;

// The one SQLite connection behind the save store and the preferences store.
//
// A file store lives at <dir>/save.db in WAL mode with synchronous=FULL, so a commit is durable
// when it returns. A file that cannot be used (damaged, of a format this SQLite does not read,
// or not a save of this game, see StoreSchema) is moved aside to
// save.db.corrupt-<YYYYmmdd-HHMMSS> (with its -wal and -shm), logged, and replaced by a fresh
// store; a write-ahead log that belongs to another save is moved aside before SQLite could
// replay it. If the directory cannot hold a store (read-only, disk full), the save is read into
// memory when it can be and the session runs there: the file on disk is left as it was. Status()
// says which of these happened.
//
// Transactions: a write outside a batch is its own transaction. Between BeginBatch() and the
// matching EndBatch() every write joins one transaction; nested batches join the outer one and
// only the outermost end commits (or rolls back). Single-threaded: the game's main thread.
class Database {
public:
    static std::unique_ptr<Database> Open(const std::filesystem::path& dir);
    // The save in `dir` read into memory, for a session that must not write it (another game
    // owns the folder); `condition` is the reason given in Status().
    static std::unique_ptr<Database> OpenCopy(const std::filesystem::path& dir,
                                              StoreCondition condition);
    static std::unique_ptr<Database> OpenInMemory();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    static constexpr const char* kFileName = "save.db";

    // Prepares a statement on this connection; the caller keeps it for reuse.
    std::unique_ptr<Statement> Prepare(std::string_view sql) const;

    // Runs one bound writing statement and resets it: alone it is one durable transaction,
    // inside a batch it joins the batch. Throws SqliteError; the stores catch and log.
    void Write(Statement& statement);

    void BeginBatch();
    // `commit` false rolls the whole outer transaction back, even from a nested batch.
    void EndBatch(bool commit);
    bool InBatch() const { return batchDepth_ > 0; }

    // Transactions that changed the file so far: standalone writes plus outermost batch commits
    // that changed at least one row (a write of the value already stored changes none).
    std::uint64_t CommitCount() const { return commitCount_; }
    bool IsInMemory() const { return inMemory_; }
    const StoreStatus& Status() const { return status_; }
    sqlite3* Handle() const { return db_; }

private:
    Database(sqlite3* db, bool inMemory, StoreStatus status);
    static std::unique_ptr<Database> Create(sqlite3* db, bool inMemory, StoreStatus status);
    void PrepareTransactionStatements();
    void FinishBatch();
    // Every transaction that changed something rewrites the first page (see StoreSchema).
    void StampAndCommit();

    sqlite3* db_;
    bool inMemory_;
    StoreStatus status_;
    int batchDepth_ = 0;
    bool batchDoomed_ = false;
    std::int64_t changesAtBatchStart_ = 0;
    std::uint64_t commitCount_ = 0;
    std::unique_ptr<Statement> begin_;
    std::unique_ptr<Statement> commit_;
    std::unique_ptr<Statement> rollback_;
    std::unique_ptr<Statement> stamp_;
};

}  // namespace platform
