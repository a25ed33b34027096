#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/RemoteConfigData.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace platform {
class RemoteConfigService;
}

namespace qb {

// The long-lived store of code-declared remote values. When created it registers its keys
// with their defaults and, 0.2 s later, hands the defaults to the remote-config service,
// fetches, activates, applies and raises OnFetched. Until then every reader sees the defaults.
class RemoteConfigDataStoreBase : public engine::Component {
public:
    static constexpr int reloadCountMAX = 5;

    ~RemoteConfigDataStoreBase() override;

    static RemoteConfigDataStoreBase* Instance();
    bool IsAlreadyFetched() const { return isAlreadyFetched_; }
    bool IsApplied() const { return isApply; }
    const std::vector<RemoteConfigData*>& Values() const { return remoteConfigList; }
    RemoteConfigData* Find(const std::string& key) const;

    // Raised on the main thread after a successful fetch and apply.
    engine::Signal<> OnFetched;

protected:
    void Awake() override;
    void OnDestroy() override;

    // Declares every key with its default (registration order matters).
    virtual void InitValue() {}
    // Reads every registered value from the service, in registration order.
    virtual void ApplyValues();
    void Register(RemoteConfigData& value);

    bool isApply = false;
    std::vector<RemoteConfigData*> remoteConfigList;
    std::map<std::string, RemoteConfigData*> RemoteConfigDic;

private:
    void Init();
    void Delay();
    // Every value's default, as the service is handed them.
    std::map<std::string, std::string> Defaults() const;
    void FetchComplete();
    void ActivateComplete(bool activated);

    bool isAlreadyFetched_ = false;
    int reloadCount = 0;
};

}  // namespace qb
