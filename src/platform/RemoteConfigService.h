#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Trackable.h"
#include "platform/RemoteValue.h"

namespace engine {
class MainThreadDispatcher;
}

namespace platform {

// Stand-in for the remote-config service. Its source is a JSON object of key -> value, read
// from a file path or fetched from an http(s) URL. The dependency check and the fetch run on
// worker threads; fetch and activation completions are posted to the main thread.
//
// A worker touches nothing of the service itself: it shares the values (behind their lock) and
// gets the source by value, and what it posts to the main thread finds the service through a
// handle, so a service destroyed meanwhile is simply not called.
class RemoteConfigService : public engine::Trackable {
public:
    enum class FetchStatus { NoFetchYet, Pending, Success, Failure };

    explicit RemoteConfigService(engine::MainThreadDispatcher& mainThread);
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // Empty: no source (every fetch fails and defaults stay). A fetch reads the source as it
    // was when the fetch started.
    void SetSource(std::string source);
    std::string Source() const;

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

    // Blocks until no worker is left, including any a worker started while it was waited for
    // (tests, shutdown).
    void WaitForWorkers();
    // Workers started and not yet joined (finished ones are joined as new ones start).
    std::size_t WorkerCount();
    // Headless runs must not depend on thread timing: each worker is waited for as soon as it
    // starts, so its results reach the main thread on the same frame every run.
    void SetWaitForEachWorker(bool wait) { waitForEachWorker_ = wait; }

private:
    // What the main thread and the workers share, behind its lock.
    struct State {
        mutable std::mutex mutex;
        std::string source;
        std::map<std::string, std::string> defaults;
        std::map<std::string, std::string> fetched;
        std::map<std::string, std::string> active;
        FetchStatus status = FetchStatus::NoFetchYet;
        std::string lastError;
    };
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void RunWorker(std::function<void()> work);
    void JoinFinishedWorkers();
    static bool LoadDocument(const std::string& source, std::map<std::string, std::string>& out,
                             std::string& error);
    // A regular file of at most the HTTP fetch's cap; anything else is refused with `error`.
    static bool ReadRegularFile(const std::string& path, std::string& text, std::string& error);

    engine::MainThreadDispatcher& mainThread_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    bool waitForEachWorker_ = false;
    std::mutex workersMutex_;
    std::vector<Worker> workers_;
};

}  // namespace platform
