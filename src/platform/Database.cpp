#include "platform/Database.h"

#include <sqlite3.h>

#include <array>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "platform/SqliteError.h"
#include "platform/Statement.h"
#include "platform/StatementReset.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Preferences keep SQLite's own typing: the value column has no declared type, so an integer
// stays an integer and the text "42" stays text; the CHECK keeps anything else out.
// A deferred BEGIN: when the tables exist this takes no write lock, so opening does not wait
// behind another connection's open batch.
constexpr const char* kSchema = R"sql(
BEGIN;
CREATE TABLE IF NOT EXISTS save_store (
    key   TEXT PRIMARY KEY NOT NULL,
    value TEXT NOT NULL
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS preferences (
    key   TEXT PRIMARY KEY NOT NULL,
    value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))
) WITHOUT ROWID;
COMMIT;
)sql";

constexpr int kBusyTimeoutMs = 5000;
constexpr std::array<const char*, 2> kCompanionSuffixes = {"-wal", "-shm"};

// Closes a connection that never made it into a Database.
struct PendingConnection {
    sqlite3* db = nullptr;
    ~PendingConnection() { sqlite3_close_v2(db); }
    sqlite3* Release() { return std::exchange(db, nullptr); }
};

void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK)
        return;
    std::string text = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    throw SqliteError(sqlite3_extended_errcode(db), text);
}

std::string FirstText(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    return statement.Step() ? statement.ColumnText(0) : std::string();
}

void Configure(sqlite3* db, bool inMemory) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (!inMemory) {
        // The first statements read the file header: this is where garbage bytes show up.
        const std::string mode = FirstText(db, "PRAGMA journal_mode=WAL");
        if (mode != "wal")
            throw SqliteError(SQLITE_ERROR, "could not switch to WAL mode (got '" + mode + "')");
        Exec(db, "PRAGMA synchronous=FULL");
        const std::string check = FirstText(db, "PRAGMA quick_check");
        if (check != "ok")
            throw SqliteError(SQLITE_CORRUPT, "quick_check reports: " + check);
    }
    Exec(db, kSchema);
}

sqlite3* OpenConnection(const std::string& name, bool inMemory) {
    PendingConnection connection;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE;
    const int rc = sqlite3_open_v2(name.c_str(), &connection.db, flags, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError(rc, connection.db ? sqlite3_errmsg(connection.db) : sqlite3_errstr(rc));
    try {
        Configure(connection.db, inMemory);
    } catch (const SqliteError& e) {
        // Closing would checkpoint the WAL into the damaged file and delete it; keep it on disk
        // so it can be moved aside along with the file.
        if (e.IsCorruption())
            sqlite3_db_config(connection.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        throw;
    }
    return connection.Release();
}

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> buffer{};
    std::strftime(buffer.data(), buffer.size(), "%Y%m%d-%H%M%S", &local);
    return buffer.data();
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool AnyExists(const std::string& base) {
    if (Exists(base))
        return true;
    for (const char* suffix : kCompanionSuffixes)
        if (Exists(base + suffix))
            return true;
    return false;
}

// A name no earlier move-aside has taken, so two failures in one second keep both files.
std::string FreeCorruptName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + LocalTimestamp();
    std::string name = base;
    for (int n = 2; AnyExists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Moves the damaged file and its WAL companions aside (never deletes them: they may still hold
// something recoverable). False when the file could not be moved, so it must not be replaced.
bool MoveAside(const fs::path& file, const std::string& reason) {
    const std::string target = FreeCorruptName(file);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        engine::Log::Error("save store: " + file.string() + " cannot be read as a database (" +
                           reason + ") and could not be moved aside (" + ec.message() +
                           "); leaving it untouched and keeping this session in memory");
        return false;
    }
    bool companionsMoved = true;
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = file.string() + suffix;
        if (!Exists(companion))
            continue;
        fs::rename(companion, target + suffix, ec);
        if (ec) {
            engine::Log::Error("save store: could not move " + companion.string() + " aside (" +
                               ec.message() + ")");
            companionsMoved = false;
        }
    }
    engine::Log::Error("save store: " + file.string() + " cannot be read as a database (" + reason +
                       "); moved it aside to " + target + " and starting a fresh store");
    // A stale WAL left next to a fresh database would be replayed into it.
    return companionsMoved;
}

}  // namespace

Database::Database(sqlite3* db, bool inMemory) : db_(db), inMemory_(inMemory) {}

Database::~Database() {
    if (batchDepth_ > 0) {
        engine::Log::Error("save store: closed with a batch still open; rolling it back");
        batchDepth_ = 1;
        EndBatch(false);
    }
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    sqlite3_close_v2(db_);
}

std::unique_ptr<Database> Database::Open(const fs::path& dir) {
    const fs::path file = dir / kFileName;
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            return Create(OpenConnection(file.string(), false), false);
        } catch (const SqliteError& e) {
            if (attempt == 0 && e.IsCorruption()) {
                if (MoveAside(file, e.what()))  // logs either way
                    continue;
                break;
            }
            engine::Log::Error("save store: cannot open " + file.string() + " (" + e.what() +
                               "); keeping this session in memory, nothing will be saved");
            break;
        }
    }
    return OpenInMemory();
}

std::unique_ptr<Database> Database::OpenInMemory() {
    return Create(OpenConnection(":memory:", true), true);
}

std::unique_ptr<Database> Database::Create(sqlite3* db, bool inMemory) {
    // Owned from here on, so a failing prepare still closes the connection.
    std::unique_ptr<Database> database(new Database(db, inMemory));
    database->PrepareTransactionStatements();
    return database;
}

void Database::PrepareTransactionStatements() {
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
}

std::unique_ptr<Statement> Database::Prepare(std::string_view sql) const {
    return std::make_unique<Statement>(db_, sql);
}

void Database::Write(Statement& statement) {
    StatementReset reset(statement);
    // A failed write can make SQLite roll back the batch's transaction by itself (disk full,
    // I/O error); open a new one so the rest of the batch still lands together.
    if (InBatch() && sqlite3_get_autocommit(db_)) {
        StatementReset resetBegin(*begin_);
        begin_->Run();
    }
    const sqlite3_int64 before = sqlite3_total_changes64(db_);
    statement.Run();
    if (!InBatch() && sqlite3_total_changes64(db_) != before)
        ++commitCount_;
}

void Database::BeginBatch() {
    if (batchDepth_++ > 0)
        return;
    batchDoomed_ = false;
    changesAtBatchStart_ = sqlite3_total_changes64(db_);
    try {
        StatementReset reset(*begin_);
        begin_->Run();
    } catch (const SqliteError& e) {
        // Writes retry the BEGIN; each one that cannot start it fails and logs.
        engine::Log::Error(std::string("save store: cannot start a batch: ") + e.what());
    }
}

void Database::EndBatch(bool commit) {
    if (batchDepth_ == 0)
        return;
    if (!commit)
        batchDoomed_ = true;
    if (--batchDepth_ > 0)
        return;
    FinishBatch();
}

void Database::FinishBatch() {
    const bool doomed = std::exchange(batchDoomed_, false);
    if (sqlite3_get_autocommit(db_))
        return;  // nothing was written, or BEGIN failed (logged)
    try {
        StatementReset resetCommit(*commit_);
        if (doomed) {
            StatementReset resetRollback(*rollback_);
            rollback_->Run();
            engine::Log::Info("save store: batch rolled back, the previous values stay");
            return;
        }
        commit_->Run();
        // A pass that found every value as stored wrote no page: nothing reached the disk.
        if (sqlite3_total_changes64(db_) != changesAtBatchStart_)
            ++commitCount_;
    } catch (const SqliteError& e) {
        engine::Log::Error(std::string("save store: a batch could not be committed, its writes are "
                                       "lost: ") +
                           e.what());
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

}  // namespace platform
