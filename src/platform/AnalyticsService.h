#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Stand-in for an analytics service: every event is appended as one JSON line to
// <dir>/<service>.jsonl and kept in a ring of recent events for tools.
class AnalyticsService {
public:
    struct Event {
        std::size_t index;
        std::string name;
        nlohmann::json params;
    };

    // An empty folder keeps events in memory only.
    AnalyticsService(std::string serviceName, std::filesystem::path folder);

    const std::string& Name() const { return name_; }
    void LogEvent(const std::string& name, nlohmann::json params = nlohmann::json::object());
    std::vector<Event> Recent(std::size_t since = 0) const;
    std::size_t Count() const;

private:
    std::string name_;
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::deque<Event> recent_;
    std::size_t next_ = 0;
};

}  // namespace platform
