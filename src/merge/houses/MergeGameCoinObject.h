#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/observable/Subscription.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

class MergeGameStageGrid;
struct MergeGameStageObjectData;

// The coin panel of a house (`MergeGameCoinObject`, on the house's cell): a pill with the
// coins each payout brings and a bar of the cycle, paying merge coins each time the cycle is
// full while the merge screen shows. A tap on the house opens its card (`viewState`): the
// house level with its stars, the payout and cycle, and the level-up button (`levelupButton`)
// with its price, grey while the player cannot pay, "MAX" at level 50. A press anywhere else
// closes the card. While the coin boost runs the cycle is twice as fast.
//
// The house level and the cycle's progress live in the house's record (Count, coinTimer), so a
// panel can be made again at any redraw of its cell and go on where the last one was.
class MergeGameCoinObject : public engine::Component {
public:
    static constexpr int kStars = 5;
    static constexpr const char* kOpenTrigger = "open";
    static constexpr const char* kCloseTrigger = "close";
    static constexpr const char* kPopTrigger = "pop";
    static constexpr const char* kStarViewTrigger = "view";
    static constexpr const char* kStarViewedTrigger = "viewed";
    // A press outside closes the card this long after, unless it was opened again meanwhile.
    static constexpr float kCloseDelay = 0.1f;

    // Builds a panel under `parent` (the cell's layer for placed components), bound to `cell`.
    // The board's coin-panel hook.
    static MergeGameCoinObject* Place(MergeGameStageGrid& cell, engine::GameObject& parent);

    // The stage exponent of prices and payouts stops here.
    int MaxCostLv = 999;

    void SetGrid(MergeGameStageGrid& mergeGameStageGrid);
    void UpdateView();
    void UpdateStr();
    void CoinBoost(bool v);
    // Shows the level-up button grey (below the price) or with its "affordable" badge.
    void CheckCoin(double coin);
    void Open();
    void Close();
    // Seconds per payout at the current house level.
    int GetSecound() const;
    // Coins per payout, and the price of the next house level.
    double GetCoin() const;
    double GetNeedCoin() const;
    double LvMulti() const;
    // The cycle as it runs now (halved by the coin boost).
    int MaxTimer() const;
    // The house's record (nullptr when unbound or the cell holds no house any more).
    MergeGameStageObjectData* Record() const;
    float Timer() const;
    void SetTimer(float seconds);
    int HouseLv() const;
    bool IsOpen() const { return isOpen; }
    bool IsBoosted() const { return boostMulti > 1; }
    // The level-up button's action.
    void LevelUp();

    // The fields, named after their objects.
    engine::GameObject* _viewState = nullptr;
    engine::Text* _levelText = nullptr;
    engine::Text* _coinText = nullptr;
    engine::Text* _coinDetailText = nullptr;
    engine::Text* _timeText = nullptr;
    engine::Text* _levelUpCoinText = nullptr;
    engine::Image* _levelGage = nullptr;
    engine::GameObject* _levelUpText = nullptr;
    engine::GameObject* _levelMaxObj = nullptr;
    engine::GameObject* _grayButtonObj = nullptr;
    engine::Text* _timerText = nullptr;
    engine::Animator* _timerAnim = nullptr;
    engine::Button* _levelupButton = nullptr;
    engine::Image* _timerGage = nullptr;
    std::vector<engine::Animator*> _starImageAnims;
    engine::Animator* _anim = nullptr;
    engine::GameObject* _batch = nullptr;
    engine::GameObject* _effectCoinBoost = nullptr;
    engine::Animator* _coinIconAnim = nullptr;
    engine::Image* _timerRing = nullptr;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Pay();
    void WatchPresses();
    void PlaceCard();
    void FlyCash();
    bool IsInside(const engine::GameObject* pressed) const;

    bool isOpen = false;
    bool isClosing = false;
    float closeTimer_ = 0.0f;
    double getCoin = 0.0;
    double needCoin = 0.0;
    engine::Handle<MergeGameStageGrid> mergeGameStageGrid;
    int boostMulti = 1;
    int maxTimer = 60;
    // Whether this panel already runs at the speed the boost says: a panel made while the
    // boost runs finds the record's timer counted at the boosted speed already.
    bool boostKnown_ = false;
    engine::ObjectHandle lastPressed_;
    int shownSecondsLeft_ = -1;
    engine::Subscription busSubscription_;
    engine::Subscription walletSubscription_;
};

}  // namespace qb
