#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ScriptableServiceBase.h"
#include "engine/Trackable.h"
#include "engine/observable/SubscriptionBag.h"

namespace qb {

// The merge mode's ad service, registered with the locator at boot. A request is accepted only
// while no full-screen ad of this service runs; exactly one of its reward, close and failure
// callbacks is then called (through the callback hub, see AdCallBacks). A request made while
// one runs is dropped without any callback. MAXAdInit is the one concrete service.
class AdInitBase : public ScriptableServiceBase, public engine::Trackable {
public:
    using RewardCallback = std::function<void(const std::string& name, int count)>;
    using NameCallback = std::function<void(const std::string& name)>;
    using Callback = std::function<void()>;

    bool IsInterAdRunning = false;
    bool IsRewardAdRunning = false;

    // Once per run, however often it is registered.
    void Initialize() final;
    virtual bool IsInitialized() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    bool IsFullScreenAdRunning() const { return IsRewardAdRunning || IsInterAdRunning; }

    // Any callback may be empty.
    void ShowRewarded(const std::string& rewardName, int rewardCount,
                      RewardCallback onRewardReceived, NameCallback onClose, NameCallback onFailed,
                      NameCallback onPreOpen);
    // Without callbacks: announces and shows, or announces the failure.
    void ShowRewarded(const std::string& rewardName, int rewardCount);
    void ShowInterstitial(Callback onClose, Callback onFailed, Callback onPreOpen);
    void ShowBanner() { ShowBanner_(); }
    virtual void HideBanner() = 0;

protected:
    // Spelled with a trailing underscore where the authored names had a leading one followed
    // by a capital (a form C++ reserves).
    virtual void Initialize_() = 0;
    virtual void ShowInterstitial_() = 0;
    virtual void ShowRewarded_(const std::string& rewardName, int rewardCount) = 0;
    virtual void ShowBanner_() = 0;

private:
    void EndRewardRequest();
    void EndInterstitialRequest();

    // The three linked one-shot handlers of the running request; ending it drops all three.
    std::unique_ptr<engine::SubscriptionBag> rewardRequest_;
    std::unique_ptr<engine::SubscriptionBag> interRequest_;
};

}  // namespace qb
