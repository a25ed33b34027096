/*
 * Runs the remote-config sequence for one store per run. Awake claims the run's slot and calls
 * Init, which registers the values and schedules Delay; from there control passes through the
 * service's callbacks to FetchComplete, ActivateComplete and ApplyValues. Each stage starts the
 * next only on success, so a failure leaves the values as they were. The registered list and the
 * name map describe the same values and are changed together in Register.
 */
#include "config/RemoteConfigDataStoreBase.h"

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "platform/PlatformServices.h"
#include "platform/RemoteValue.h"

namespace qb {
namespace {
RemoteConfigDataStoreBase*& CurrentStore() {
    struct Slot {
        RemoteConfigDataStoreBase* value = nullptr;
    };
    return engine::RunContext::Current().Get<Slot>().value;
}
constexpr float kFirstFetchDelay = 0.2f;
constexpr float kRetryDelay = 0.6f;
}  // namespace

// Clears the slot only when it points here, so destroying a rejected duplicate leaves the real
// store reachable. It repeats the check in OnDestroy so that no dangling pointer remains if that
// hook did not run.
RemoteConfigDataStoreBase::~RemoteConfigDataStoreBase() {
    if (CurrentStore() == this)
        CurrentStore() = nullptr;
}

// Searches the scene only while the slot is empty and caches the result, so a store can be found
// here before its own Awake has run.
RemoteConfigDataStoreBase* RemoteConfigDataStoreBase::Instance() {
    if (!CurrentStore() && engine::Engine::HasCurrent())
        CurrentStore() =
            engine::Engine::Current().FindObjectOfType<RemoteConfigDataStoreBase>(true);
    return CurrentStore();
}

RemoteConfigData* RemoteConfigDataStoreBase::Find(const std::string& key) const {
    auto it = RemoteConfigDic.find(key);
    return it == RemoteConfigDic.end() ? nullptr : it->second;
}

void RemoteConfigDataStoreBase::Awake() {
    // The second test matters because Instance() may already have put this very store in the slot;
    // it must still initialise.
    if (CurrentStore() && CurrentStore() != this) {
        engine::Engine::Current().Destroy(&Object());
        // Leaves before Init, so a duplicate registers nothing and starts no fetch.
        return;
    }
    CurrentStore() = this;
    Init();
}

void RemoteConfigDataStoreBase::OnDestroy() {
    if (CurrentStore() == this)
        CurrentStore() = nullptr;
}

// A repeated name replaces the earlier value and moves to the end: registering A, B and then a new
// A leaves the list as B, A. The old pointer is erased so that the list holds one entry per name.
void RemoteConfigDataStoreBase::Register(RemoteConfigData& value) {
    if (auto it = RemoteConfigDic.find(value.name); it != RemoteConfigDic.end()) {
        std::erase(remoteConfigList, it->second);
    }
    RemoteConfigDic[value.name] = &value;
    remoteConfigList.push_back(&value);
}

void RemoteConfigDataStoreBase::Init() {
    InitValue();
    engine::Engine::Current().DontDestroyOnLoad(&Object());
    Invoke(kFirstFetchDelay, [this] { Delay(); });
}

// Tries at about 0.2 s after Init, then every 0.6 s while the platform services are absent. With
// reloadCountMAX at 5 there are six tries, the last near 3.2 s; after that the defaults stay.
void RemoteConfigDataStoreBase::Delay() {
    if (platform::PlatformServices::HasCurrent()) {
        auto& service = platform::PlatformServices::Current().RemoteConfig();
        // The check completes on a worker thread; defaults and the fetch are issued from there.
        // The worker touches only the service (made for it) and what it was handed: the
        // defaults gathered here, and a handle to this store for the main thread's completion.
        service.CheckDependenciesAsync(
            [&service, defaults = Defaults(), self = engine::HandleOf(this)](bool) mutable {
                // Defaults go in before the fetch is issued; the lambda is mutable so that it can
                // move its captured map.
                service.SetDefaults(std::move(defaults));
                service.FetchAsync([self] {
                    if (RemoteConfigDataStoreBase* store = self.Get())
                        store->FetchComplete();
                });
            });
        return;
    }
    if (reloadCount < reloadCountMAX) {
        ++reloadCount;
        engine::Log::Error("remote config service unavailable; retrying");
        Invoke(kRetryDelay, [this] { Delay(); });
    }
}

std::map<std::string, std::string> RemoteConfigDataStoreBase::Defaults() const {
    std::map<std::string, std::string> defaults;
    for (const RemoteConfigData* v : remoteConfigList)
        defaults[v->name] = v->defaultValue;
    return defaults;
}

// An unsuccessful fetch ends the sequence here; the retries in Delay cover only absent services.
void RemoteConfigDataStoreBase::FetchComplete() {
    auto& service = platform::PlatformServices::Current().RemoteConfig();
    if (service.LastFetchStatus() != platform::RemoteConfigService::FetchStatus::Success)
        return;
    service.ActivateAsync(
        engine::WhileAlive(this, [](RemoteConfigDataStoreBase& store, bool activated) {
            store.ActivateComplete(activated);
        }));
}

void RemoteConfigDataStoreBase::ActivateComplete(bool activated) {
    if (!activated)
        return;
    ApplyValues();
    isAlreadyFetched_ = true;
    // With nobody connected nothing is posted, so a later subscriber has to check
    // IsAlreadyFetched() instead of waiting for the signal.
    if (OnFetched.Empty())
        return;
    engine::Engine::Current().MainThread().Post(
        engine::WhileAlive(this, [](RemoteConfigDataStoreBase& store) { store.OnFetched.Emit(); }));
}

void RemoteConfigDataStoreBase::ApplyValues() {
    auto& service = platform::PlatformServices::Current().RemoteConfig();
    for (RemoteConfigData* value : remoteConfigList) {
        try {
            value->ApplyValue(service);
        } catch (const platform::RemoteValueError& e) {
            // One unreadable value must not cost the player every other fetched value.
            engine::Log::Error("remote value " + value->name + " unreadable (" + e.what() +
                               "); keeping '" + value->GetValue() + "'");
        }
    }
    // Set even when some values were unreadable: it tells that the pass ran, not that each value
    // was replaced.
    isApply = true;
}

}  // namespace qb
