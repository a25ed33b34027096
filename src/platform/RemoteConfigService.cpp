#include "platform/RemoteConfigService.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "platform/HttpFetch.h"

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
    return v.dump();
}

}  // namespace

RemoteConfigService::RemoteConfigService(engine::MainThreadDispatcher& mainThread)
    : mainThread_(mainThread) {}

RemoteConfigService::~RemoteConfigService() {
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
    if (waitForEachWorker_) {
        std::thread(std::move(work)).join();
        return;
    }
    JoinFinishedWorkers();
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(workersMutex_);
    workers_.push_back({std::thread([work = std::move(work), done] {
                            work();
                            done->store(true);
                        }),
                        done});
}

void RemoteConfigService::JoinFinishedWorkers() {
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
    if (source.empty()) {
        error = "no remote-config source";
        return false;
    }
    std::string text;
    if (IsHttpUrl(source)) {
        HttpResult r = HttpGet(source);
        if (!r.ok) {
            error = "fetch of " + source + " failed: " + r.error;
            return false;
        }
        text = std::move(r.body);
    } else if (source.find("://") != std::string::npos) {
        error = "unsupported remote-config address (only http and https): " + source;
        return false;
    } else {
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            error = "remote-config file not readable: " + source;
            return false;
        }
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "remote-config document is not a JSON object: " + source;
        return false;
    }
    for (const auto& [key, value] : doc.items())
        if (!value.is_null())
            out[key] = TextOf(value);
    return true;
}

void RemoteConfigService::FetchAsync(std::function<void()> onMain) {
    std::string source;
    {
        std::lock_guard lock(state_->mutex);
        state_->status = FetchStatus::Pending;
        source = state_->source;
    }
    RunWorker([state = state_, source, main = &mainThread_, self = engine::HandleOf(this),
               onMain = std::move(onMain)] {
        std::map<std::string, std::string> values;
        std::string error;
        const bool ok = LoadDocument(source, values, error);
        {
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
                engine::Log::Info("remote config fetched from " + source);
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
    if (auto it = state_->active.find(key); it != state_->active.end())
        return RemoteValue(it->second, RemoteValueSource::Remote);
    if (auto it = state_->defaults.find(key); it != state_->defaults.end())
        return RemoteValue(it->second, RemoteValueSource::Default);
    return RemoteValue({}, RemoteValueSource::Static);
}

std::map<std::string, std::string> RemoteConfigService::AllValues() const {
    std::lock_guard lock(state_->mutex);
    std::map<std::string, std::string> all = state_->defaults;
    for (const auto& [k, v] : state_->active)
        all[k] = v;
    return all;
}

}  // namespace platform
