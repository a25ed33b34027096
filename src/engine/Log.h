#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log: information, error and exception levels, to standard error and a file.
// Recent lines are kept in memory so tools (the driver) can read them back.
class Log {
public:
    struct Line {
        std::size_t index;  // running number, for "since" queries
        std::string level;  // "info", "error", "exception"
        std::string text;
    };

    // Sets the sinks. Without a call, lines go to standard error only.
    static void Init(const std::filesystem::path& logFile, bool toStderr = true);
    static void Shutdown();

    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& e, std::string_view context = {});

    // Lines with index >= since, oldest first (at most the last 2,000 are kept).
    static std::vector<Line> Recent(std::size_t since = 0);
    static std::size_t ErrorCount();
};

}  // namespace engine
