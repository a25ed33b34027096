/*
 * Holds remote-config texts in three maps, defaults, fetched and active, inside one shared State
 * whose mutex guards them. A fetch loads a file or an http(s) document on a worker into the
 * fetched map, activation copies that map to the active one, and lookups read the active map
 * before the defaults. Fetched values therefore stay invisible until ActivateAsync is called after
 * a successful fetch. The thread list has a mutex of its own, because workers can start further
 * workers.
 */
#include "platform/RemoteConfigService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "platform/HttpFetch.h"
#include "platform/JsonLimits.h"

namespace platform {
namespace {

// The text a JSON value reads as: strings as they are, numbers and booleans in plain form.
std::string TextOf(const nlohmann::json& v) {
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_boolean())
        return v.get<bool>() ? "true" : "false";
    if (v.is_number_integer())
        return std::to_string(v.get<long long>());
    // What is left, such as fractions, arrays and objects, is written as JSON: [1,2] gives
    // "[1,2]".
    return v.dump();
}

}  // namespace

RemoteConfigService::RemoteConfigService(engine::MainThreadDispatcher& mainThread)
    : mainThread_(mainThread) {}

RemoteConfigService::~RemoteConfigService() {
    // Destroying a std::thread that is still joinable ends the program, so the workers are joined
    // before workers_ goes.
    WaitForWorkers();
}

void RemoteConfigService::SetSource(std::string source) {
    std::lock_guard lock(state_->mutex);
    state_->source = std::move(source);
}

std::string RemoteConfigService::Source() const {
    std::lock_guard lock(state_->mutex);
    return state_->source;
}

void RemoteConfigService::RunWorker(std::function<void()> work) {
    // In this mode the work is over before RunWorker returns: after FetchAsync the status is
    // already settled and only onMain still waits for the dispatcher.
    if (waitForEachWorker_) {
        std::thread(std::move(work)).join();
        return;
    }
    // Comes before the lock below, since it takes the same non-recursive mutex.
    JoinFinishedWorkers();
    // Shared by the thread and its list entry, so the flag stays put when entries are moved or
    // erased.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(workersMutex_);
    workers_.push_back({std::thread([work = std::move(work), done] {
                            work();
                            done->store(true);
                        }),
                        done});
}

void RemoteConfigService::JoinFinishedWorkers() {
    // Entries marked done are moved here under the lock and joined after it is released. Their
    // work has already returned, so the joins are short.
    std::vector<Worker> finished;
    {
        std::lock_guard lock(workersMutex_);
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (it->done->load()) {
                finished.push_back(std::move(*it));
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (Worker& w : finished)
        if (w.thread.joinable())
            w.thread.join();
}

void RemoteConfigService::WaitForWorkers() {
    // A worker being joined may start another (the dependency check starts the fetch): keep
    // going until none is left.
    for (;;) {
        // The list is swapped out and joined with the lock released. A worker that starts another
        // needs workersMutex_ in RunWorker, so joining it while holding the mutex would deadlock.
        std::vector<Worker> workers;
        {
            std::lock_guard lock(workersMutex_);
            if (workers_.empty())
                return;
            workers.swap(workers_);
        }
        for (Worker& w : workers)
            if (w.thread.joinable())
                w.thread.join();
    }
}

std::size_t RemoteConfigService::WorkerCount() {
    JoinFinishedWorkers();
    std::lock_guard lock(workersMutex_);
    return workers_.size();
}

void RemoteConfigService::CheckDependenciesAsync(std::function<void(bool)> onWorker) {
    // Reports true without testing a condition, and does so from the worker, so onWorker must hold
    // a callable and may not assume the main thread.
    RunWorker([onWorker = std::move(onWorker)] { onWorker(true); });
}

void RemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults) {
    // Several owners hand over their defaults; each call adds to (or replaces keys of) the set.
    std::lock_guard lock(state_->mutex);
    for (auto& [k, v] : defaults)
        state_->defaults[k] = std::move(v);
}

bool RemoteConfigService::LoadDocument(const std::string& source,
                                       std::map<std::string, std::string>& out,
                                       std::string& error) {
    // On a false return, out is untouched and error tells why. The order of the tests decides what
    // a source is: http(s) comes first, other text with "://" is refused, and the rest is taken as
    // a file path.
    if (source.empty()) {
        error = "no remote-config source";
        return false;
    }
    // The address may carry a user, a password or a key: only its redacted form is logged.
    const std::string shown = RedactedUrl(source);
    std::string text;
    if (IsHttpUrl(source)) {
        HttpResult r = HttpGet(source);
        if (!r.ok) {
            error = "fetch of " + shown + " failed: " + r.error;
            return false;
        }
        text = std::move(r.body);
    } else if (source.find("://") != std::string::npos) {
        error = "unsupported remote-config address (only http and https): " + shown;
        return false;
    } else if (!ReadRegularFile(source, text, error)) {
        return false;
    }
    std::string why;
    const std::optional<nlohmann::json> doc = JsonLimits::Parse(text, why);
    if (!doc || !doc->is_object()) {
        error = "remote-config document is not a JSON object (" +
                (doc ? "a " + std::string(doc->type_name()) : why) + "): " + shown;
        return false;
    }
    // A null entry is left out, so the key's default shows through instead of the text "null".
    for (const auto& [key, value] : doc->items())
        if (!value.is_null())
            out[key] = TextOf(value);
    return true;
}

bool RemoteConfigService::ReadRegularFile(const std::string& path, std::string& text,
                                          std::string& error) {
    // Opened without blocking, so a FIFO or a device cannot hold up the start; only a regular
    // file is read, and no more of it than the HTTP fetch would take.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "remote-config file not readable: " + path;
        return false;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // fstat asks about the descriptor already open, so the file tested is the one read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "remote-config source is not a regular file: " + path;
        return false;
    }
    // Turns an oversized file away before reading it. The shift by 20 gives whole MiB for the
    // message: 8388608 bytes would show as 8.
    if (static_cast<unsigned long long>(info.st_size) > kMaxHttpBody) {
        error = "remote-config file is larger than " + std::to_string(kMaxHttpBody >> 20) +
                " MiB: " + path;
        return false;
    }
    text.clear();
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = "remote-config file could not be read: " + path;
            return false;
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
        // The file may grow while it is read.
        if (text.size() > kMaxHttpBody) {
            error = "remote-config file is larger than " + std::to_string(kMaxHttpBody >> 20) +
                    " MiB: " + path;
            return false;
        }
    }
    return true;
}

void RemoteConfigService::FetchAsync(std::function<void()> onMain) {
    std::string source;
    {
        std::lock_guard lock(state_->mutex);
        // From here until a worker reports success, ActivateAsync answers false, even when an
        // earlier fetch succeeded.
        state_->status = FetchStatus::Pending;
        source = state_->source;
    }
    RunWorker([state = state_, source, main = &mainThread_, self = engine::HandleOf(this),
               onMain = std::move(onMain)] {
        std::map<std::string, std::string> values;
        std::string error;
        const bool ok = LoadDocument(source, values, error);
        {
            // Status, error and values change under one lock, so a reader that sees Success also
            // finds the matching values. A failed fetch leaves the earlier fetched map in place,
            // and a successful one empties lastError.
            std::lock_guard lock(state->mutex);
            state->status = ok ? FetchStatus::Success : FetchStatus::Failure;
            state->lastError = error;
            if (ok)
                state->fetched = std::move(values);
        }
        main->Post([self, ok, error, source, onMain] {
            if (!self.Get())
                return;  // the service went while the worker ran
            if (ok) {
                engine::Log::Info("remote config fetched from " + RedactedUrl(source));
            } else if (source.empty()) {
                // Running without a remote source is a set-up choice, not a fault.
                engine::Log::Info("remote config: no remote-config source; the defaults stay");
            } else {
                engine::Log::Error("remote config: " + error);
            }
            if (onMain)
                onMain();
        });
    });
}

RemoteConfigService::FetchStatus RemoteConfigService::LastFetchStatus() const {
    std::lock_guard lock(state_->mutex);
    return state_->status;
}

std::string RemoteConfigService::LastError() const {
    std::lock_guard lock(state_->mutex);
    return state_->lastError;
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> onMain) {
    bool activated = false;
    {
        std::lock_guard lock(state_->mutex);
        // The switch happens before this call returns; only the report is posted. The map is
        // copied, so fetched stays and can be activated again.
        if (state_->status == FetchStatus::Success) {
            state_->active = state_->fetched;
            activated = true;
        }
    }
    mainThread_.Post([self = engine::HandleOf(this), activated, onMain = std::move(onMain)] {
        if (self.Get() && onMain)
            onMain(activated);
    });
}

RemoteValue RemoteConfigService::GetValue(const std::string& key) const {
    std::lock_guard lock(state_->mutex);
    // With active {a: 2} and defaults {a: 1, b: 5}, a reads 2 from Remote, b reads 5 from Default
    // and c reads as empty text from Static.
    if (auto it = state_->active.find(key); it != state_->active.end())
        return RemoteValue(it->second, RemoteValueSource::Remote);
    if (auto it = state_->defaults.find(key); it != state_->defaults.end())
        return RemoteValue(it->second, RemoteValueSource::Default);
    return RemoteValue({}, RemoteValueSource::Static);
}

std::map<std::string, std::string> RemoteConfigService::AllValues() const {
    std::lock_guard lock(state_->mutex);
    // Starts from the defaults and lets active entries overwrite them, the same precedence as in
    // GetValue.
    std::map<std::string, std::string> all = state_->defaults;
    for (const auto& [k, v] : state_->active)
        all[k] = v;
    return all;
}

}  // namespace platform
