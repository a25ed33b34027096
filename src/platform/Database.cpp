#include "platform/Database.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "platform/SqliteError.h"
#include "platform/Statement.h"
#include "platform/StatementReset.h"
#include "platform/StoreSchema.h"
#include "platform/WriteAheadLog.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 5000;
constexpr std::array<const char*, 2> kCompanionSuffixes = {"-wal", "-shm"};

// The file's content cannot be used: damaged, of a format this SQLite does not read, or not a
// save of this game. Unlike an SqliteError, moving the file aside is the answer.
class UnusableFile : public std::runtime_error {
public:
    UnusableFile(std::string reason, bool notOurs)
        : std::runtime_error(std::move(reason)), notOurs_(notOurs) {}
    // A sound database, just not a save of this game.
    bool NotOurs() const { return notOurs_; }

private:
    bool notOurs_;
};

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

// Failures of the machine rather than of the file: the folder, the disk, the memory, a lock.
bool IsEnvironmental(int code) {
    switch (code & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

// Reads the file's header and schema. A refusal that is about the file itself becomes
// UnusableFile; one about the machine stays an SqliteError.
void ReadAndCheck(sqlite3* db) {
    try {
        FirstText(db, "SELECT count(*) FROM sqlite_schema");
        const std::string check = FirstText(db, "PRAGMA quick_check");
        if (check != "ok")
            throw UnusableFile("quick_check reports: " + check, false);
        if (auto why = StoreSchema::WhyNotOurs(db))
            throw UnusableFile(*why, true);
    } catch (const SqliteError& e) {
        if (IsEnvironmental(e.Code()))
            throw;
        throw UnusableFile(e.what(), false);
    }
}

void Configure(sqlite3* db, bool inMemory) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (!inMemory) {
        ReadAndCheck(db);
        const std::string mode = FirstText(db, "PRAGMA journal_mode=WAL");
        if (mode != "wal")
            throw SqliteError(SQLITE_CANTOPEN, "could not switch to WAL mode (got '" + mode + "')");
        Exec(db, "PRAGMA synchronous=FULL");
    }
    // Also the proof that the store can be written at all: a full disk or a read-only folder
    // shows here, at the start, not at the first save.
    StoreSchema::BringUpToDate(db);
    if (!inMemory)
        Exec(db, "PRAGMA wal_checkpoint(TRUNCATE)");  // the id reaches the file itself
}

// SQLite's file: address of a path, for opening with parameters.
std::string FileUri(const fs::path& file, const char* parameters) {
    std::string uri = "file:";
    for (char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char kHex[] = "0123456789abcdef";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?" + parameters;
}

sqlite3* OpenConnection(const std::string& name, bool inMemory) {
    PendingConnection connection;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE;
    const int rc = sqlite3_open_v2(name.c_str(), &connection.db, flags, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError(rc, connection.db ? sqlite3_errmsg(connection.db) : sqlite3_errstr(rc));
    try {
        Configure(connection.db, inMemory);
    } catch (const UnusableFile&) {
        // Closing would checkpoint the WAL into the damaged file and delete it; keep it on disk
        // so it can be moved aside along with the file.
        sqlite3_db_config(connection.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        throw;
    } catch (const SqliteError& e) {
        // Some full disks only show as an I/O error (growing the log's index, say).
        const int system = sqlite3_system_errno(connection.db);
        if (system == ENOSPC || system == EDQUOT)
            throw SqliteError(SQLITE_FULL, std::string(e.what()) + " (no space left on device)");
        throw;
    }
    return connection.Release();
}

// The file read into a connection in memory, without writing anything beside it. Throws
// UnusableFile when it is not a save to read, SqliteError when it cannot be read.
sqlite3* ReadIntoMemory(const fs::path& file) {
    PendingConnection source;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_EXRESCODE;
    // A log beside the save needs its index to be read; a folder that cannot hold the index is
    // read without the log, as the file alone says.
    for (const char* parameters : {"mode=ro", "immutable=1"}) {
        sqlite3_close_v2(source.Release());
        int rc = sqlite3_open_v2(FileUri(file, parameters).c_str(), &source.db, flags, nullptr);
        if (rc != SQLITE_OK)
            throw SqliteError(rc, sqlite3_errstr(rc));
        sqlite3_extended_result_codes(source.db, 1);
        try {
            ReadAndCheck(source.db);
            break;
        } catch (const SqliteError&) {
            if (std::string(parameters) == "immutable=1")
                throw;
        }
    }
    PendingConnection copy;
    const int rc =
        sqlite3_open_v2(":memory:", &copy.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError(rc, sqlite3_errstr(rc));
    sqlite3_backup* backup = sqlite3_backup_init(copy.db, "main", source.db, "main");
    if (!backup)
        throw SqliteError(sqlite3_extended_errcode(copy.db), sqlite3_errmsg(copy.db));
    const int step = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE)
        throw SqliteError(step, std::string("reading the save failed: ") + sqlite3_errstr(step));
    Configure(copy.db, true);
    return copy.Release();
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
std::string FreeName(const std::string& base) {
    std::string name = base;
    for (int n = 2; AnyExists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Moves the unusable file and its WAL companions aside (never deletes them: they may still hold
// something recoverable). The new name, or empty when the file could not be moved, so it must
// not be replaced.
std::string MoveAside(const fs::path& file, const UnusableFile& why) {
    const std::string what =
        why.NotOurs() ? "is not a save file of this game" : "cannot be read as a database";
    const std::string target = FreeName(file.string() + ".corrupt-" + LocalTimestamp());
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        engine::Log::Error("save store: " + file.string() + " " + what + " (" + why.what() +
                           ") and could not be moved aside (" + ec.message() +
                           "); leaving it untouched and keeping this session in memory");
        return {};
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
    engine::Log::Error("save store: " + file.string() + " " + what + " (" + why.what() +
                       "); moved it aside to " + target + " and starting a fresh store");
    // A stale WAL left next to a fresh database would be replayed into it.
    return companionsMoved ? target : std::string();
}

// Whether a database's first page says the database is empty: its schema table, the b-tree on
// that page, is a leaf without a single row.
bool HoldsNoTables(std::string_view firstPage) {
    constexpr std::size_t kHeader = 100;
    constexpr unsigned char kLeafTable = 0x0d;
    if (firstPage.size() < kHeader + 8)
        return false;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(firstPage[i]); };
    return byte(kHeader) == kLeafTable && byte(kHeader + 3) == 0 && byte(kHeader + 4) == 0;
}

// Why the log beside `file` is not the file's own, when it is not: its newest first page names
// another save (or none while the file names one). Every write of the game rewrites the first
// page, so the game's own log always carries one.
std::optional<std::string> ForeignLog(const fs::path& file) {
    const auto replay = WriteAheadLog::Read(file.string() + "-wal");
    if (!replay)
        return std::nullopt;  // SQLite would replay nothing
    const auto mainPage = WriteAheadLog::FirstPageOf(file);
    const auto mine = mainPage ? StoreSchema::IdentityIn(*mainPage) : std::nullopt;
    const auto theirs =
        replay->firstPage ? StoreSchema::IdentityIn(*replay->firstPage) : std::nullopt;
    if (!replay->firstPage) {
        if (!mine)
            return std::nullopt;  // a log of an earlier build beside its own save
        return std::string("it does not carry the save's id");
    }
    if (mine == theirs)
        return std::nullopt;
    // A save being made: its first commit goes to the log, and its pages reach the file (which
    // holds an empty database until then) at the first checkpoint. A game stopped between the
    // two leaves its own log beside a file with nothing in it the log could replace.
    if (mainPage && HoldsNoTables(*mainPage))
        return std::nullopt;
    if (!mainPage)
        return std::string("its save is gone");
    return "it names save " + theirs.value_or("(none)") + ", the file is save " +
           mine.value_or("(none)");
}

// Moves a foreign log (and the index made from it) aside. The new name, or empty on failure.
std::string MoveLogAside(const fs::path& file, const std::string& why) {
    const std::string log = file.string() + "-wal";
    const std::string target = FreeName(file.string() + "-wal.foreign-" + LocalTimestamp());
    std::error_code ec;
    fs::rename(log, target, ec);
    if (ec) {
        engine::Log::Error("save store: " + log + " belongs to another save (" + why +
                           ") and could not be moved aside (" + ec.message() + ")");
        return {};
    }
    const fs::path index = file.string() + "-shm";
    if (Exists(index))
        fs::remove(index, ec);  // derived from the log alone; SQLite rebuilds it
    engine::Log::Error("save store: " + log + " belongs to another save (" + why +
                       "); moved it aside to " + target + " so it is not replayed into " +
                       file.string());
    return target;
}

StoreCondition ConditionOf(const SqliteError& e) {
    switch (e.Code() & 0xff) {
        case SQLITE_FULL:
            return StoreCondition::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return StoreCondition::ReadOnly;
        default:
            return StoreCondition::Unavailable;
    }
}

std::string Explain(StoreCondition condition) {
    switch (condition) {
        case StoreCondition::DiskFull:
            return "the disk is full";
        case StoreCondition::ReadOnly:
            return "the folder cannot be written";
        case StoreCondition::InUse:
            return "another game is using the folder";
        default:
            return "it cannot be used";
    }
}

}  // namespace

Database::Database(sqlite3* db, bool inMemory, StoreStatus status)
    : db_(db), inMemory_(inMemory), status_(std::move(status)) {}

Database::~Database() {
    if (batchDepth_ > 0) {
        engine::Log::Error("save store: closed with a batch still open; rolling it back");
        batchDepth_ = 1;
        EndBatch(false);
    }
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    stamp_.reset();
    sqlite3_close_v2(db_);
}

std::unique_ptr<Database> Database::Open(const fs::path& dir) {
    const fs::path file = dir / kFileName;
    StoreStatus status;
    if (auto why = ForeignLog(file)) {
        status.setAside = MoveLogAside(file, *why);
        if (status.setAside.empty())
            return OpenCopy(dir, StoreCondition::Unavailable);
        status.condition = StoreCondition::JournalSetAside;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (auto format = StoreSchema::UnsupportedFormat(
                    WriteAheadLog::FirstPageOf(file).value_or(std::string())))
                throw UnusableFile(*format, false);
            return Create(OpenConnection(file.string(), false), false, status);
        } catch (const UnusableFile& e) {
            if (attempt == 0) {
                std::string aside = MoveAside(file, e);  // logs either way
                if (!aside.empty()) {
                    status.condition = StoreCondition::SetAside;
                    status.loaded = false;
                    status.setAside = std::move(aside);
                    continue;
                }
            } else {
                engine::Log::Error(std::string("save store: the fresh store failed too (") +
                                   e.what() + "); keeping this session in memory");
            }
            status.condition = StoreCondition::Unavailable;
            status.loaded = false;
            break;
        } catch (const SqliteError& e) {
            const StoreCondition condition = ConditionOf(e);
            engine::Log::Error("save store: cannot open " + file.string() + " (" + e.what() +
                               "): " + Explain(condition) +
                               "; keeping this session in memory, nothing will be saved");
            if (Exists(file)) {
                auto copy = OpenCopy(dir, condition);
                copy->status_.setAside = status.setAside;
                return copy;
            }
            status.condition = condition;
            status.loaded = false;
            break;
        }
    }
    return Create(OpenConnection(":memory:", true), true, status);
}

std::unique_ptr<Database> Database::OpenCopy(const fs::path& dir, StoreCondition condition) {
    const fs::path file = dir / kFileName;
    StoreStatus status{.condition = condition, .loaded = true, .setAside = {}};
    if (Exists(file)) {
        try {
            auto database = Create(ReadIntoMemory(file), true, status);
            engine::Log::Error("save store: read " + file.string() + " into memory (" +
                               Explain(condition) +
                               "); this session plays on from it, nothing will be saved");
            return database;
        } catch (const std::exception& e) {
            engine::Log::Error("save store: cannot read " + file.string() + " either (" + e.what() +
                               "); starting from a fresh store in memory");
        }
    }
    status.loaded = false;
    return Create(OpenConnection(":memory:", true), true, status);
}

std::unique_ptr<Database> Database::OpenInMemory() {
    return Create(OpenConnection(":memory:", true), true, StoreStatus{});
}

std::unique_ptr<Database> Database::Create(sqlite3* db, bool inMemory, StoreStatus status) {
    // Owned from here on, so a failing prepare still closes the connection.
    std::unique_ptr<Database> database(new Database(db, inMemory, std::move(status)));
    database->PrepareTransactionStatements();
    return database;
}

void Database::PrepareTransactionStatements() {
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    stamp_ = Prepare(StoreSchema::StampSql());
}

std::unique_ptr<Statement> Database::Prepare(std::string_view sql) const {
    return std::make_unique<Statement>(db_, sql);
}

void Database::StampAndCommit() {
    {
        StatementReset reset(*stamp_);
        stamp_->Run();
    }
    StatementReset reset(*commit_);
    commit_->Run();
}

void Database::Write(Statement& statement) {
    StatementReset reset(statement);
    if (InBatch()) {
        // A failed write can make SQLite roll back the batch's transaction by itself (disk
        // full, I/O error); open a new one so the rest of the batch still lands together.
        if (sqlite3_get_autocommit(db_)) {
            StatementReset resetBegin(*begin_);
            begin_->Run();
        }
        statement.Run();
        return;
    }
    // Alone, the write is a transaction of its own, so it can rewrite the first page with it.
    {
        StatementReset resetBegin(*begin_);
        begin_->Run();
    }
    try {
        const sqlite3_int64 before = sqlite3_total_changes64(db_);
        statement.Run();
        if (sqlite3_total_changes64(db_) == before) {
            // The value was already stored: nothing reaches the disk.
            StatementReset resetRollback(*rollback_);
            rollback_->Run();
            return;
        }
        StampAndCommit();
        ++commitCount_;
    } catch (...) {
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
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
        if (doomed) {
            StatementReset resetRollback(*rollback_);
            rollback_->Run();
            engine::Log::Info("save store: batch rolled back, the previous values stay");
            return;
        }
        // A pass that found every value as stored wrote no page: nothing reaches the disk.
        if (sqlite3_total_changes64(db_) == changesAtBatchStart_) {
            StatementReset resetCommit(*commit_);
            commit_->Run();
            return;
        }
        StampAndCommit();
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
