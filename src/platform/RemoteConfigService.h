#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/RemoteValue.h"

namespace engine {
class MainThreadDispatcher;
}

namespace platform {

// Stand-in for the remote-config service. Its source is a JSON object of key -> value, read
// from a file path or fetched from an http(s) URL. The dependency check and the fetch run on
// worker threads; fetch and activation completions are posted to the main thread.
class RemoteConfigService {
public:
    enum class FetchStatus { NoFetchYet, Pending, Success, Failure };

    explicit RemoteConfigService(engine::MainThreadDispatcher& mainThread);
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // Empty: no source (every fetch fails and defaults stay).
    void SetSource(std::string source);
    const std::string& Source() const { return source_; }

    // Completes on a worker thread with whether the service can be used.
    void CheckDependenciesAsync(std::function<void(bool available)> onWorker);
    // Adds defaults (a key handed over again takes the newer default).
    void SetDefaults(std::map<std::string, std::string> defaults);
    // Fetches the source on a worker; `onMain` runs on the main thread once it is done.
    void FetchAsync(std::function<void()> onMain);
    FetchStatus LastFetchStatus() const;
    std::string LastError() const;
    // Makes the last fetched values the active ones; completion on the main thread.
    void ActivateAsync(std::function<void(bool activated)> onMain);

    // Active value, else the default handed over, else an empty static value.
    RemoteValue GetValue(const std::string& key) const;
    // Every key known (defaults and active values) with its current text.
    std::map<std::string, std::string> AllValues() const;

    // Blocks until every worker started so far has finished (tests, shutdown).
    void WaitForWorkers();
    // Headless runs must not depend on thread timing: each worker is waited for as soon as it
    // starts, so its results reach the main thread on the same frame every run.
    void SetWaitForEachWorker(bool wait) { waitForEachWorker_ = wait; }

private:
    void RunWorker(std::function<void()> work);
    bool LoadDocument(std::map<std::string, std::string>& out, std::string& error) const;

    engine::MainThreadDispatcher& mainThread_;
    std::string source_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    FetchStatus status_ = FetchStatus::NoFetchYet;
    std::string lastError_;
    bool waitForEachWorker_ = false;
    std::mutex workersMutex_;
    std::vector<std::thread> workers_;
};

}  // namespace platform
