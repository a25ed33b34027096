/*
 * Decides whether an SQLite file can serve as the game's store, and creates or stamps its schema.
 * UnsupportedFormat and IdentityIn work on raw file bytes, while WhyNotOurs and BringUpToDate need
 * an open connection. WhyNotOurs only reads, and belongs before BringUpToDate: CREATE TABLE IF NOT
 * EXISTS accepts an existing table of that name whatever its columns. The checks answer with a
 * reason to refuse, or nullopt when they find none.
 */
#include "platform/StoreSchema.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <random>
#include <set>

#include "platform/SqliteError.h"
#include "platform/Statement.h"

namespace platform {
namespace {

constexpr const char* kSaveTable = "save_store";
constexpr const char* kPrefsTable = "preferences";
constexpr const char* kIdentityView = "store_identity";
// What the id is written after inside the view's SQL, so it can be found in raw page bytes.
constexpr std::string_view kIdentityMark = "qb-store:";
// Shared by the writer, NewIdentity, and the reader, IdentityIn. Raising it would make ids already
// in files unreadable, because the closing quote of the view's SQL would fall among the digits.
constexpr std::size_t kIdentityDigits = 32;

// Preferences keep SQLite's own typing: the value column has no declared type, so an integer
// stays an integer and the text "42" stays text; the CHECK keeps anything else out.
constexpr const char* kCreateSave = R"sql(
CREATE TABLE IF NOT EXISTS save_store (
    key   TEXT PRIMARY KEY NOT NULL,
    value TEXT NOT NULL
) WITHOUT ROWID)sql";
constexpr const char* kCreatePrefs = R"sql(
CREATE TABLE IF NOT EXISTS preferences (
    key   TEXT PRIMARY KEY NOT NULL,
    value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))
) WITHOUT ROWID)sql";

void Exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK)
        return;
    // The message is copied before it is freed; SQLite may supply none, and then the generic text
    // for the code stands in.
    std::string text = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    throw SqliteError(sqlite3_extended_errcode(db), text);
}

std::int64_t Pragma(sqlite3* db, const char* name) {
    Statement statement(db, std::string("PRAGMA ") + name);
    return statement.Step() ? statement.ColumnInt(0) : 0;
}

std::string NewIdentity() {
    std::random_device device;
    std::string id;
    constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                           '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    // Each draw supplies one hex digit, four bits, so 32 digits make a 128-bit id.
    for (std::size_t i = 0; i < kIdentityDigits; ++i)
        id += kHex[device() % kHex.size()];
    return id;
}

// Why a table of ours has a shape the stores cannot use: a text key that is the only primary
// key, and a value.
std::optional<std::string> TableShapeProblem(sqlite3* db, const std::string& table) {
    Statement columns(db, "SELECT name, pk FROM pragma_table_info(?1)");
    columns.Bind(1, table);
    std::set<std::string> names;
    bool keyIsPrimary = false;
    int primaryColumns = 0;
    while (columns.Step()) {
        const std::string name = columns.ColumnText(0);
        names.insert(name);
        if (columns.ColumnInt(1) > 0) {
            ++primaryColumns;
            keyIsPrimary = keyIsPrimary || name == "key";
        }
    }
    for (const char* needed : {"key", "value"})
        if (!names.count(needed))
            return "its table " + table + " has no column " + needed;
    // Both needed columns are present by now, so a size of 2 means there are no others.
    if (names.size() != 2)
        return "its table " + table + " has columns the game does not know";
    // Counting the key columns catches PRIMARY KEY (key, value), which includes "key" but would
    // let one key have several rows.
    if (!keyIsPrimary || primaryColumns != 1)
        return "the key of its table " + table + " is not the table's primary key";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StoreSchema::WhyNotOurs(sqlite3* db) {
    const std::int64_t application = Pragma(db, "application_id");
    // 0 is what SQLite reports when no id was ever set, as in a new file, so it passes and the
    // objects below decide.
    if (application != 0 && application != kApplicationId)
        return "it belongs to another program (application id " + std::to_string(application) + ")";
    const std::int64_t version = Pragma(db, "user_version");
    // An older or unset version passes; BringUpToDate stamps it afterwards.
    if (version > kVersion)
        return "it was written by a newer version of the game (schema " + std::to_string(version) +
               ", this one reads " + std::to_string(kVersion) + ")";
    // Skips SQLite's own objects, such as automatic indexes. The escape makes the underscore
    // literal; as a bare LIKE wildcard it would also hide a table named "sqliteXdata".
    Statement objects(db,
                      "SELECT type, name, tbl_name FROM sqlite_schema "
                      "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    std::set<std::string> tables;
    while (objects.Step()) {
        const std::string type = objects.ColumnText(0);
        const std::string name = objects.ColumnText(1);
        const std::string owner = objects.ColumnText(2);
        const bool ourName = name == kSaveTable || name == kPrefsTable;
        if (ourName && type != "table")
            return name + " is a " + type + ", not a table";
        if (ourName) {
            tables.insert(name);
            continue;
        }
        if (type == "view" && name == kIdentityView)
            continue;
        // An index someone added to our tables changes nothing the stores rely on.
        if (type == "index" && (owner == kSaveTable || owner == kPrefsTable))
            continue;
        // Whatever was not accepted above ends here, including a trigger on one of our tables,
        // which could alter what the stores write.
        return "it holds a " + type + " '" + name + "' the game does not use";
    }
    // Only tables that were found are checked. A missing one is no objection, since BringUpToDate
    // creates it, so an empty database is accepted.
    for (const std::string& table : tables)
        if (auto problem = TableShapeProblem(db, table))
            return problem;
    return std::nullopt;
}

void StoreSchema::BringUpToDate(sqlite3* db) {
    // IMMEDIATE takes the write lock up front, so a competing writer makes this line fail rather
    // than a later step. It stands outside the try because a failed BEGIN leaves nothing to roll
    // back.
    Exec(db, "BEGIN IMMEDIATE");
    try {
        Exec(db, kCreateSave);
        Exec(db, kCreatePrefs);
        // An existing view is kept and the freshly made id discarded, so a store's identity stays
        // the same on later runs. SQLite keeps the view's SQL in its schema table, rooted on the
        // first page, which is where IdentityIn looks.
        Exec(db, std::string("CREATE VIEW IF NOT EXISTS ") + kIdentityView + " AS SELECT '" +
                     std::string(kIdentityMark) + NewIdentity() + "' AS id");
        Exec(db, "PRAGMA application_id = " + std::to_string(kApplicationId));
        Exec(db, StampSql());
        Exec(db, "COMMIT");
    } catch (...) {
        // Some errors make SQLite roll back by itself, which turns autocommit on again; a ROLLBACK
        // would then fail. Its result is ignored so that the original error is the one rethrown.
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<std::string> StoreSchema::IdentityIn(std::string_view firstPage) {
    const std::size_t at = firstPage.find(kIdentityMark);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = firstPage.substr(at + kIdentityMark.size(), kIdentityDigits);
    // substr stops at the end of the page, so a mark too close to the end yields fewer digits and
    // no id.
    if (digits.size() != kIdentityDigits)
        return std::nullopt;
    // The cast matters for raw bytes: isxdigit is undefined for a negative char.
    for (char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    return std::string(digits);
}

std::string StoreSchema::StampSql() {
    return "PRAGMA user_version = " + std::to_string(kVersion);
}

std::optional<std::string> StoreSchema::UnsupportedFormat(std::string_view header) {
    // The explicit length keeps the closing NUL, which is part of the 16-byte signature and would
    // otherwise end the string.
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    // nullopt here means no objection to the format, not that the bytes are an SQLite database.
    // The size check also covers the fixed offsets read below.
    if (header.size() < 100 || header.substr(0, kMagic.size()) != kMagic)
        return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(header[i]); };
    // Offsets 18 and 19: the write and read versions (1 rollback journal, 2 write-ahead log).
    if (byte(18) > 2 || byte(19) > 2)
        return "its file format version (" + std::to_string(byte(18)) + "/" +
               std::to_string(byte(19)) + ") is newer than this game reads";
    // Offset 44: the schema format number, 1 to 4.
    const std::uint32_t schemaFormat = (std::uint32_t(byte(44)) << 24) |
                                       (std::uint32_t(byte(45)) << 16) |
                                       (std::uint32_t(byte(46)) << 8) | std::uint32_t(byte(47));
    // The four bytes are big-endian: 0, 0, 0, 4 gives 4 and passes, while 0, 0, 1, 0 gives 256 and
    // is refused. A 0, as in a database with no schema yet, passes.
    if (schemaFormat > 4)
        return "its schema format (" + std::to_string(schemaFormat) +
               ") is newer than this game reads";
    return std::nullopt;
}

}  // namespace platform
