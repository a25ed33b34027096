/*
 * Keeps recent events in a bounded memory queue and, when a folder is usable, appends each one to
 * a file as well. LogEvent gives the event its index under the mutex that the readers take too, so
 * indexes rise in queue order.
 */
#include "platform/AnalyticsService.h"

#include <chrono>

#include "engine/Log.h"

namespace platform {
namespace {
constexpr std::size_t kKeptEvents = 1000;
}

AnalyticsService::AnalyticsService(std::string serviceName, std::filesystem::path folder)
    : name_(std::move(serviceName)) {
    if (folder.empty())
        return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        engine::Log::Error("analytics folder " + folder.string() + ": " + ec.message());
        return;
    }
    // Set only once the folder exists; an empty path tells LogEvent to stay in memory.
    file_ = folder / (name_ + ".jsonl");
}

void AnalyticsService::LogEvent(const std::string& name, nlohmann::json params) {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    nlohmann::json line = {{"service", name_}, {"name", name}, {"params", params}, {"time_ms", ms}};
    std::lock_guard lock(mutex_);
    recent_.push_back({next_++, name, std::move(params)});
    // With 1000 kept, the 1001st event pushes out index 0, while next_ goes on counting and no
    // index is reused.
    if (recent_.size() > kKeptEvents)
        recent_.pop_front();
    if (file_.empty())
        return;
    std::ofstream out(file_, std::ios::app);
    if (!out) {
        engine::Log::Error("analytics file not writable: " + file_.string());
        return;
    }
    out << line.dump() << '\n';
}

// Passing the last seen index plus 1 fetches only newer events; those already dropped from the
// queue are not returned.
std::vector<AnalyticsService::Event> AnalyticsService::Recent(std::size_t since) const {
    std::lock_guard lock(mutex_);
    std::vector<Event> out;
    for (const auto& e : recent_)
        if (e.index >= since)
            out.push_back(e);
    return out;
}

std::size_t AnalyticsService::Count() const {
    std::lock_guard lock(mutex_);
    return next_;
}

}  // namespace platform
