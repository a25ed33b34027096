#pragma once

#include <memory>
#include <string>

#include "analytics/AdEventSource.h"
#include "core/SingletonComponent.h"
#include "engine/observable/Subscription.h"

namespace qb {

// The merge mode's attribution connector: when its switch is on, connects at start and at every
// resume, at once when the merge-mode ad service has initialised, else when it announces it.
class TenjinConnect : public SingletonComponent<TenjinConnect> {
public:
    explicit TenjinConnect(bool isFirstConnect = true) : _isFirstConnect(isFirstConnect) {}

    static void SendCustomEvent(const std::string& name);
    static void SendCustomEvent(const std::string& name, const std::string& value);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void ConnectWhenAdsReady();

    bool _isFirstConnect;
    std::shared_ptr<AdEventSource> adEvents_;
    // At most one pending wait, however many resumes come before the SDK is up.
    engine::Subscription pending_;
};

}  // namespace qb
