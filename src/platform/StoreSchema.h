#pragma once

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace platform {

// The shape of a save file and how the game knows one of its own.
//
// A save holds two tables, `save_store` and `preferences`, each of a text key (the primary key)
// and a value, plus `store_identity`, a view naming this one file by a random id. The id lives
// in the schema, on the file's first page, and every write rewrites that page (the schema
// version in its header), so a write-ahead log always carries the id of the save it belongs to
// (see WriteAheadLog). The header also holds the game's application id and the schema version.
//
// Saves of earlier builds (the same tables without the id, the version or one of the tables)
// are brought up to date in place; anything else is not a save of this game.
class StoreSchema {
public:
    static constexpr int kVersion = 1;
    static constexpr int kApplicationId = 0x51424B53;  // "QBKS"

    // Why the file behind `db` is not a save of this game, or nothing when it is one (possibly
    // of an older shape). Throws SqliteError when the schema cannot be read.
    static std::optional<std::string> WhyNotOurs(sqlite3* db);

    // Creates what is missing and stamps the header, in one transaction. Throws SqliteError.
    static void BringUpToDate(sqlite3* db);

    // The id a first page of a save names, when it names one.
    static std::optional<std::string> IdentityIn(std::string_view firstPage);

    // The statement every write transaction runs before it commits (rewrites the first page).
    static std::string StampSql();

    // SQLite's first bytes; a file starting with them whose header asks for a newer format than
    // this SQLite reads or writes is named here (nothing for any other file).
    static std::optional<std::string> UnsupportedFormat(std::string_view header);
};

}  // namespace platform
