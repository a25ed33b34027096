/*
 * Counts merges and seconds between ads and asks the ad service for an interstitial when both
 * gates are met. Update adds the time, OnMerge adds the count and tests the gates, and
 * ShowInterstitialIfNeeded makes the request. The show state ties these together: once set to
 * Showing, it stops the clock and blocks further requests until an ad callback resets it. Those
 * callbacks are followed just while the component is enabled.
 */
#include "merge/MergeInterstitialTrigger.h"

#include "ads/AdCallBacks.h"
#include "ads/AdInitBase.h"
#include "ads/NoAdState.h"
#include "core/GameEvent.h"
#include "core/GameEvents.h"
#include "core/Locator.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {

ModelMergeGame& MergeInterstitialTrigger::Model() {
    if (!_modelMergeGame)
        _modelMergeGame = &Models::GetModel<ModelMergeGame>();
    return *_modelMergeGame;
}

void MergeInterstitialTrigger::Start() {
    _ad = Locator::Resolve<AdInitBase>();
    if (!_ad)
        engine::Log::Error("MergeInterstitialTrigger: no merge ad service; no interstitials");
}

void MergeInterstitialTrigger::OnEnable() {
    subscriptions_ += GameEvents::OnEvent().Subscribe(
        engine::WhileAlive(this, [](MergeInterstitialTrigger& t, const GameEvent& e) {
            if (e.Name == MergeGameEventKind::OBJECT_MERGE)
                t.OnMerge();
        }));
    subscriptions_ += AdCallBacks::Interstitial::OnClosed().Subscribe(
        engine::WhileAlive(this, [](MergeInterstitialTrigger& t) { t.Reset(); }));
    subscriptions_ += AdCallBacks::Interstitial::OnOpenFailed().Subscribe(
        engine::WhileAlive(this, [](MergeInterstitialTrigger& t) { t.Reset(); }));
    subscriptions_ += AdCallBacks::Rewarded::OnReceivedReward().Subscribe(engine::WhileAlive(
        this, [](MergeInterstitialTrigger& t, const std::string&, int) { t.ResetOnlyTime(); }));
}

void MergeInterstitialTrigger::OnDisable() {
    subscriptions_.Clear();
}

void MergeInterstitialTrigger::Update() {
    if (_adShowState != AdShowState::Showing)
        _currentTime += Object().GetEngine().Time().deltaTime;
}

void MergeInterstitialTrigger::OnMerge() {
    ++mergeCount;
    // Returning here leaves both counters as they are, so the next merge tests them again.
    if (_currentTime < MergeGameConstant::MergeAdsTimeSpan() || mergeCount < kMergesBeforeAd)
        return;
    ModelMergeGame& model = Model();
    if (!model.TutorialEnd)
        return;
    // Below the required level just the time restarts. The merge count stays, so after five merges
    // time alone holds back the next attempt.
    if (model.Lv >= MergeGameConstant::MergeInterstitialLevel())
        ShowInterstitialIfNeeded();
    else
        _currentTime = 0.0f;
}

void MergeInterstitialTrigger::ShowInterstitialIfNeeded() {
    if (NoAdState::IsNoAd() || _adShowState == AdShowState::Showing)
        return;
    if (!_ad)
        _ad = Locator::Resolve<AdInitBase>();
    // The state is still NotShowing here, so a later merge looks for the service again.
    if (!_ad)
        return;
    // Set before the request, so that a failure reported during the call can still put the state
    // back through Reset().
    _adShowState = AdShowState::Showing;
    _ad->ShowInterstitial({}, {}, {});
}

void MergeInterstitialTrigger::Reset() {
    mergeCount = 0;
    _currentTime = 0.0f;
    _adShowState = AdShowState::NotShowing;
}

void MergeInterstitialTrigger::ResetOnlyTime() {
    // The merge count is kept: with 7 merges counted, the next interstitial waits for the time
    // alone.
    _adShowState = AdShowState::NotShowing;
    _currentTime = 0.0f;
}

}  // namespace qb
