/*
 * Wraps SQLite's prepare, bind, step and column calls, with failures of the first three thrown as
 * SqliteError through Fail. One use runs Bind, then Step until it returns false (or Run), then
 * Reset. Column reads are meaningful only while the last Step returned true.
 */
#include "platform/Statement.h"

#include <sqlite3.h>

#include "platform/SqliteError.h"

namespace platform {
namespace {

// Reads the code and message from the connection, so it must run before another call on db
// replaces them.
[[noreturn]] void Fail(sqlite3* db, int rc, std::string_view context) {
    throw SqliteError(
        sqlite3_extended_errcode(db),
        std::string(context) + ": " + sqlite3_errstr(rc) + " (" + sqlite3_errmsg(db) + ")");
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    // SQLITE_PREPARE_PERSISTENT: these statements live as long as the connection.
    const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        // A failed prepare leaves stmt_ null, which finalize ignores, so the connection still
        // holds the prepare error for Fail.
        sqlite3_finalize(stmt_);
        Fail(db, rc, "prepare '" + std::string(sql) + "'");
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step.
    // A view whose data() is null binds SQL NULL, not an empty string.
    const int rc =
        sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK)
        Fail(db_, rc, "bind");
}

void Statement::Bind(int index, std::int64_t value) {
    const int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK)
        Fail(db_, rc, "bind");
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    Fail(db_, rc, sqlite3_sql(stmt_));
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    // The result is ignored because it repeats the error of the last step, which Step has already
    // thrown. Resetting keeps the bindings, hence the separate clear.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnType(int column) const {
    return sqlite3_column_type(stmt_, column);
}

std::int64_t Statement::ColumnInt(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double Statement::ColumnDouble(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string Statement::ColumnText(int column) const {
    // The text must be fetched before its length, since fetching may convert the value to UTF-8
    // and change the byte count. SQL NULL comes back as an empty string; ColumnType tells the two
    // apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int bytes = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

}  // namespace platform
