#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Reads a SQLite write-ahead log the way SQLite replays it (the header, then frames while their
// salts and running checksums hold, up to the last commit), without opening the database, so
// the game can tell whose log it is before SQLite copies its pages into the save.
class WriteAheadLog {
public:
    struct Replay {
        // The newest committed image of the database's first page, if the log holds one.
        std::optional<std::string> firstPage;
    };

    // What SQLite would replay from `logFile`; nothing when it would replay nothing (no file,
    // a header that does not check, no committed frame).
    static std::optional<Replay> Read(const std::filesystem::path& logFile);

    // The first page of the database file itself (as much of it as there is); nothing when the
    // file is missing or too short to be a database.
    static std::optional<std::string> FirstPageOf(const std::filesystem::path& databaseFile);
};

}  // namespace platform
