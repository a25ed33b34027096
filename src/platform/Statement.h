#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One prepared SQLite statement, prepared once and reused: every call binds fresh parameters,
// steps, and resets. Owns its sqlite3_stmt; must not outlive the connection it came from.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are 1-based, as in SQLite. Text is bound by length, so embedded quotes, NULs
    // and SQL syntax in keys are stored verbatim.
    void Bind(int index, std::string_view text);
    void Bind(int index, std::int64_t value);

    // Advances to the next row; false when the statement is done. Throws SqliteError.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    // Clears the bindings and rewinds, so the statement is ready for the next use and holds no
    // read snapshot open.
    void Reset();

    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace platform
