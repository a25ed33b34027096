/*
 * Sends each message to an spdlog logger and keeps a bounded in-memory copy that Recent can read
 * back. Info, Error and Exception all go through Write, which holds the one LogState mutex while
 * it logs, counts errors and stores the line. Init is optional: without it, the first message
 * creates a stderr logger.
 */
#include "engine/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <memory>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kKeptLines = 2000;

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::deque<Log::Line> recent;
    std::size_t nextIndex = 0;
    std::size_t errors = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

std::shared_ptr<spdlog::logger> MakeDefaultLogger() {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto logger = std::make_shared<spdlog::logger>("quillbrook", sink);
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    return logger;
}

void Write(spdlog::level::level_enum level, const char* name, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.logger)
        s.logger = MakeDefaultLogger();
    // The message goes in as an argument, so braces inside it are printed and not parsed as a
    // format.
    s.logger->log(level, "{}", message);
    if (level >= spdlog::level::err) {
        s.logger->flush();
        ++s.errors;
    }
    s.recent.push_back({s.nextIndex++, name, std::string(message)});
    // Indices keep counting as old lines drop out: after 2500 messages the deque holds 500 to
    // 2499.
    if (s.recent.size() > kKeptLines)
        s.recent.pop_front();
}

}  // namespace

void Log::Init(const std::filesystem::path& logFile, bool toStderr) {
    std::vector<spdlog::sink_ptr> sinks;
    if (toStderr)
        sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!logFile.empty()) {
        std::error_code ec;
        // The error code is ignored: if the file cannot be opened, the sink's constructor throws
        // spdlog_ex, caught below.
        std::filesystem::create_directories(logFile.parent_path(), ec);
        try {
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(logFile.string()));
        } catch (const spdlog::spdlog_ex& e) {
            // Keep logging to stderr; the file is a convenience, not a requirement.
            if (toStderr)
                fprintf(stderr, "log file %s unavailable: %s\n", logFile.c_str(), e.what());
        }
    }
    auto logger = std::make_shared<spdlog::logger>("quillbrook", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->flush_on(spdlog::level::err);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Replaces the logger only; stored lines, their indices and the error count carry over.
    s.logger = logger;
}

void Log::Shutdown() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The logger stays in place, so later messages still go through it.
    if (s.logger)
        s.logger->flush();
}

void Log::Info(std::string_view message) {
    Write(spdlog::level::info, "info", message);
}
void Log::Error(std::string_view message) {
    Write(spdlog::level::err, "error", message);
}

void Log::Exception(const std::exception& e, std::string_view context) {
    std::string text =
        context.empty() ? std::string(e.what()) : std::string(context) + ": " + e.what();
    // Critical ranks above err, so exceptions also flush and raise ErrorCount.
    Write(spdlog::level::critical, "exception", text);
}

std::vector<Log::Line> Log::Recent(std::size_t since) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<Line> out;
    // since is inclusive, so a poller passes its last index plus one.
    for (const auto& line : s.recent)
        if (line.index >= since)
            out.push_back(line);
    return out;
}

std::size_t Log::ErrorCount() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.errors;
}

}  // namespace engine
