/*
 * Waits for the remote-config store, then runs the start-up steps and announces that remote
 * services are ready. Initialize leads to TryInit, which retries, subscribes to the store or goes
 * straight to Init. The ready flag and signal live in the run context, so instances within a run
 * share them.
 */
#include "config/FirebaseInit.h"

#include "config/RemoteConfigDataStoreBase.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace qb {
namespace {

struct RemoteServicesState {
    bool initialized = false;
    engine::Signal<> inited;
};

RemoteServicesState& Run() {
    return engine::RunContext::Current().Get<RemoteServicesState>();
}

}  // namespace

bool& FirebaseInit::IsInitialized() {
    return Run().initialized;
}

engine::Signal<>& FirebaseInit::OnInited() {
    return Run().inited;
}
namespace {
constexpr float kRetryDelay = 0.6f;
}

FirebaseInit::FirebaseInit(std::vector<std::shared_ptr<FirebaseOnInitBase>> onInits)
    : _onInits(std::move(onInits)) {}

FirebaseInit::~FirebaseInit() {
    if (storeSubscription_)
        if (auto* store = RemoteConfigDataStoreBase::Instance())
            store->OnFetched.Disconnect(storeSubscription_);
}

void FirebaseInit::Initialize() {
    if (isInited_ || initializeCalled_)
        return;
    initializeCalled_ = true;
    reloadCount = 0;
    TryInit();
}

void FirebaseInit::TryInit() {
    auto* store = RemoteConfigDataStoreBase::Instance();
    if (!store) {
        // The store may be created later in the same start-up; look again a few times.
        if (reloadCount < reloadCountMAX && engine::Engine::HasCurrent()) {
            ++reloadCount;
            engine::Engine::Current().Routines().After(kRetryDelay, [this] { TryInit(); });
        } else {
            engine::Log::Error("FirebaseInit: no remote-config store; remote services stay off");
        }
        return;
    }
    if (store->IsAlreadyFetched()) {
        Init();
        return;
    }
    storeSubscription_ = store->OnFetched.Connect([this] { Init(); });
}

void FirebaseInit::Init() {
    // The subscription stays connected, so a later fetch lands here again; the guard keeps the
    // steps from running twice.
    if (isInited_)
        return;
    isInited_ = true;
    for (const auto& step : _onInits)
        if (step)
            step->OnFirebaseInited();
    // Set after the steps and before the signal, so listeners find the flag true and the steps
    // done.
    IsInitialized() = true;
    OnInited().Emit();
}

}  // namespace qb
