#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/observable/SubscriptionBag.h"

namespace qb {

struct GameEvent;
class AdInitBase;
class ModelMergeGame;

// Decides the merge mode's interstitials: once the tutorial is over, the first merge after at
// least MergeAdsTimeSpan seconds on the merge screen and at least five merges shows one, from
// merge level MergeInterstitialLevel on (below it the time starts again). The counters start
// again when an interstitial closes or fails to open; a rewarded ad restarts the time only.
// Never while the no-ads right holds.
class MergeInterstitialTrigger : public engine::Component {
public:
    enum class AdShowState { NotShowing = 0, Showing = 1 };
    static constexpr int kMergesBeforeAd = 5;

    int mergeCount = 0;
    float _currentTime = 0.0f;

    AdShowState State() const { return _adShowState; }
    // An interstitial closed or failed to open: both counters start again.
    void Reset();
    // A reward was paid: the time starts again.
    void ResetOnlyTime();
    void OnMerge();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowInterstitialIfNeeded();
    ModelMergeGame& Model();

    ModelMergeGame* _modelMergeGame = nullptr;
    AdShowState _adShowState = AdShowState::NotShowing;
    std::shared_ptr<AdInitBase> _ad;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace qb
