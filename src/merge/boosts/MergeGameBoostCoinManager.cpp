/*
 * Runs the coin boost's countdown on the merge screen, stores it, and decides when to offer the
 * boost's popup. Loading and activating fill the timer, and the frame update counts it down and
 * sends the start and finish events' counterpart, the finish, when it runs out. One clock, the
 * seconds since the popup was last offered or a run last ended, drives both offers: the delayed
 * one after a run and the one on a level-up. Loading, activating and counting do nothing while the
 * boost is disabled in the constants.
 */
#include "merge/boosts/MergeGameBoostCoinManager.h"

#include <cmath>

#include "core/GameEvent.h"
#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "economy/ModelWalletDouble.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "merge/boosts/ModelMergeGameBoost.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeGameEventKind.h"

namespace qb {
namespace {

// Guards the timer against stored values it could not count down: an infinite time would never run
// out, and NaN would spread through later additions. Such a value is logged and read as 0, which
// means no run.
float SoundSeconds(float v, const char* key) {
    if (std::isfinite(v) && v >= 0.0f)
        return v;
    engine::Log::Error(std::string("MergeGameBoostCoinManager: ") + key + " held " +
                       std::to_string(v) + ", not a time; read as 0");
    return 0.0f;
}

}  // namespace

void MergeGameBoostCoinManager::Init() {
    if (!MergeGameConstant::MergeBoostCoinEnable())
        return;
    platform::SaveStore& store = GameStores::Save();
    timer_.activeTimeLimit = SoundSeconds(store.Load<float>(SaveKey, 0.0f), SaveKey);
    timer_.activeTimeMax = SoundSeconds(store.Load<float>(SaveKeyMax, 0.0f), SaveKeyMax);
    // The gauge never shows more than full.
    if (timer_.activeTimeMax < timer_.activeTimeLimit)
        timer_.activeTimeMax = timer_.activeTimeLimit;
    if (timer_.IsActive())
        GameEvents::Send(MergeGameEventKind::BOOST_COIN_START);
}

void MergeGameBoostCoinManager::ActivateBoostCoin(float boostCoinTimer) {
    if (!MergeGameConstant::MergeBoostCoinEnable())
        return;
    // The start event goes out when an idle timer starts; stacking time onto a run sends nothing,
    // but the longer times are still saved below.
    if (timer_.Activate(boostCoinTimer))
        GameEvents::Send(MergeGameEventKind::BOOST_COIN_START);
    SaveTimes();
}

void MergeGameBoostCoinManager::SaveTimes() const {
    platform::SaveStore& store = GameStores::Save();
    store.Save(SaveKey, timer_.activeTimeLimit);
    store.Save(SaveKeyMax, timer_.activeTimeMax);
}

void MergeGameBoostCoinManager::OnEnable() {
    // A duplicate component that is not the singleton's instance stays unsubscribed, so game
    // events are not handled twice.
    if (!IsInstance())
        return;
    _popupOpentime = 0.0f;
    isPopOffWait = false;
    bus_ = GameEvents::OnEvent().Subscribe(engine::WhileAlive(
        this, [](MergeGameBoostCoinManager& m, const GameEvent& e) { m.OnGameEvent(e); }));
}

void MergeGameBoostCoinManager::OnDisable() {
    bus_.Dispose();
}

void MergeGameBoostCoinManager::Update() {
    if (!IsInstance() || !MergeGameConstant::MergeBoostCoinEnable())
        return;
    const float dt = engine::Engine::Current().Time().deltaTime;
    if (timer_.Tick(dt)) {
        // Stored at once, so a restart without a pause or quit save cannot bring back the finished
        // run. The stored length may stay: with no time left the gauge is 0 anyway, and the next
        // run replaces it.
        GameStores::Save().Save(SaveKey, 0.0f);
        GameEvents::Send(MergeGameEventKind::BOOST_COIN_FINISH);
    }
    _popupOpentime += dt;
    // A run started during the wait holds the offer back; when that run ends, its finish event
    // restarts the wait from 0.
    if (isPopOffWait && !timer_.IsActive() &&
        _popupOpentime >= static_cast<float>(MergeGameConstant::MergeBoostCoinOffAfterTime())) {
        OfferPopUp();
        isPopOffWait = false;
    }
}

void MergeGameBoostCoinManager::OnGameEvent(const GameEvent& event) {
    if (event.Name == MergeGameEventKind::BOOST_COIN_FINISH) {
        _popupOpentime = 0.0f;
        isPopOffWait = true;
        return;
    }
    if (event.Name != MergeGameEventKind::OBJECT_LVUP || timer_.IsActive())
        return;
    if (!Models::HasModel<ModelWalletDouble>())
        return;
    const double coins =
        Models::GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::MergeCoin);
    // The limit grows with the stage like the boost prices: a guidance value of 5 means 500 coins
    // at stage level 2.
    const double shortOf = MergeBoostRules::StageScale(ModelMergeGameBoost::StageLv()) *
                           MergeGameConstant::MergeBoostCoinGuidanceCoin();
    if (coins >= shortOf || !isHouse || !isHouse())
        return;
    if (_popupOpentime > static_cast<float>(MergeGameConstant::MergeBoostCoinGuidanceWaitTime()))
        OfferPopUp();
}

void MergeGameBoostCoinManager::OfferPopUp() {
    // Reset before the manager is looked up, so a failed offer also has to wait its full time
    // again instead of logging on each level-up.
    _popupOpentime = 0.0f;
    PopUpManager* popUps = PopUpManager::Instance();
    if (!popUps) {
        engine::Log::Error("MergeGameBoostCoinManager: no popup manager to offer the coin boost");
        return;
    }
    popUps->Open(PopUpKey);
}

void MergeGameBoostCoinManager::OnApplicationPause(bool paused) {
    if (paused && IsInstance())
        SaveTimes();
}

void MergeGameBoostCoinManager::OnApplicationQuit() {
    if (IsInstance())
        SaveTimes();
}

}  // namespace qb
