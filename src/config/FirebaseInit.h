#pragma once

#include <memory>
#include <vector>

#include "config/FirebaseOnInitBase.h"
#include "core/ScriptableServiceBase.h"
#include "engine/Signal.h"

namespace qb {

// The remote-service initialiser: once the remote-config store has fetched, it runs its
// start-up steps (the keyed remote values, push messaging) in order.
class FirebaseInit : public ScriptableServiceBase {
public:
    static constexpr int reloadCountMAX = 5;
    // Whether this run's remote services have been set up, and the signal that says so.
    static bool& IsInitialized();
    static engine::Signal<>& OnInited();

    explicit FirebaseInit(std::vector<std::shared_ptr<FirebaseOnInitBase>> onInits = {});
    ~FirebaseInit() override;

    // Idempotent; runs the steps at once when the store has already fetched.
    void Initialize() override;
    bool IsInited() const { return isInited_; }

private:
    void TryInit();
    void Init();

    std::vector<std::shared_ptr<FirebaseOnInitBase>> _onInits;
    int reloadCount = 0;
    bool isInited_ = false;
    bool initializeCalled_ = false;
    engine::Signal<>::Id storeSubscription_ = 0;
};

}  // namespace qb
