#include "platform/RemoteConfigService.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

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
    source_ = std::move(source);
}

void RemoteConfigService::RunWorker(std::function<void()> work) {
    if (waitForEachWorker_) {
        std::thread(std::move(work)).join();
        return;
    }
    std::lock_guard lock(workersMutex_);
    workers_.emplace_back(std::move(work));
}

void RemoteConfigService::WaitForWorkers() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(workersMutex_);
        workers.swap(workers_);
    }
    for (auto& t : workers)
        if (t.joinable())
            t.join();
}

void RemoteConfigService::CheckDependenciesAsync(std::function<void(bool)> onWorker) {
    RunWorker([onWorker = std::move(onWorker)] { onWorker(true); });
}

void RemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults) {
    // Several owners hand over their defaults; each call adds to (or replaces keys of) the set.
    std::lock_guard lock(mutex_);
    for (auto& [k, v] : defaults)
        defaults_[k] = std::move(v);
}

bool RemoteConfigService::LoadDocument(std::map<std::string, std::string>& out,
                                       std::string& error) const {
    if (source_.empty()) {
        error = "no remote-config source";
        return false;
    }
    std::string text;
    if (IsHttpUrl(source_)) {
        HttpResult r = HttpGet(source_);
        if (!r.ok) {
            error = "fetch of " + source_ + " failed: " + r.error;
            return false;
        }
        text = std::move(r.body);
    } else if (source_.find("://") != std::string::npos) {
        error = "unsupported remote-config address (only http and https): " + source_;
        return false;
    } else {
        std::ifstream in(source_, std::ios::binary);
        if (!in) {
            error = "remote-config file not readable: " + source_;
            return false;
        }
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "remote-config document is not a JSON object: " + source_;
        return false;
    }
    for (const auto& [key, value] : doc.items())
        if (!value.is_null())
            out[key] = TextOf(value);
    return true;
}

void RemoteConfigService::FetchAsync(std::function<void()> onMain) {
    {
        std::lock_guard lock(mutex_);
        status_ = FetchStatus::Pending;
    }
    RunWorker([this, onMain = std::move(onMain)] {
        std::map<std::string, std::string> values;
        std::string error;
        bool ok = LoadDocument(values, error);
        {
            std::lock_guard lock(mutex_);
            status_ = ok ? FetchStatus::Success : FetchStatus::Failure;
            lastError_ = error;
            if (ok)
                fetched_ = std::move(values);
        }
        mainThread_.Post([this, ok, error, onMain] {
            if (ok) {
                engine::Log::Info("remote config fetched from " + source_);
            } else {
                engine::Log::Error("remote config: " + error);
            }
            if (onMain)
                onMain();
        });
    });
}

RemoteConfigService::FetchStatus RemoteConfigService::LastFetchStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

std::string RemoteConfigService::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> onMain) {
    bool activated = false;
    {
        std::lock_guard lock(mutex_);
        if (status_ == FetchStatus::Success) {
            active_ = fetched_;
            activated = true;
        }
    }
    mainThread_.Post([activated, onMain = std::move(onMain)] {
        if (onMain)
            onMain(activated);
    });
}

RemoteValue RemoteConfigService::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end())
        return RemoteValue(it->second, RemoteValueSource::Remote);
    if (auto it = defaults_.find(key); it != defaults_.end())
        return RemoteValue(it->second, RemoteValueSource::Default);
    return RemoteValue({}, RemoteValueSource::Static);
}

std::map<std::string, std::string> RemoteConfigService::AllValues() const {
    std::lock_guard lock(mutex_);
    std::map<std::string, std::string> all = defaults_;
    for (const auto& [k, v] : active_)
        all[k] = v;
    return all;
}

}  // namespace platform
