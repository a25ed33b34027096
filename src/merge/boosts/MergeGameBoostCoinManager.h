#pragma once

#include <functional>
#include <string>

#include "core/SingletonComponent.h"
#include "engine/observable/Subscription.h"
#include "merge/boosts/MergeBoostRules.h"

namespace qb {

struct GameEvent;

// The timed coin boost of the merge screen: while it runs the houses pay at double speed. Its
// time counts only frames of the open merge screen, survives restarts (saved on pause and quit,
// zeroed in the store when it runs out) and activations stack. It also offers its popup: after a
// run ended, and on a level-up when the player is short of coins on a house board.
class MergeGameBoostCoinManager : public SingletonComponent<MergeGameBoostCoinManager> {
public:
    static constexpr const char* SaveKey = "MERGE_GAME_BOOST_COIN_TIME";
    static constexpr const char* SaveKeyMax = "MERGE_GAME_BOOST_COIN_TIME_MAX";
    static constexpr const char* PopUpKey = "MARGE_GAME_BOOST_COIN";

    // Whether the board is a house board (the board answers); empty: it is not.
    std::function<bool()> isHouse;

    bool IsActive() const { return timer_.IsActive(); }
    // Loads the saved times; announces a run with time left.
    void Init();
    void ActivateBoostCoin(float boostCoinTimer);
    float GetTime() const { return timer_.activeTimeLimit; }
    float GetMaxTime() const { return timer_.activeTimeMax; }
    float Fill() const { return timer_.Fill(); }
    std::string GetTimeText() const { return MergeBoostRules::TimeText(timer_.activeTimeLimit); }
    float PopupOpenTime() const { return _popupOpentime; }
    bool IsPopOffWait() const { return isPopOffWait; }

    void SaveTimes() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnGameEvent(const GameEvent& event);
    void OfferPopUp();

    BoostCoinTimer timer_;
    float _popupOpentime = 0.0f;
    bool isPopOffWait = false;
    engine::Subscription bus_;
};

}  // namespace qb
