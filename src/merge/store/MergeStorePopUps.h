#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/PopUpBase.h"
#include "engine/Component.h"
#include "merge/model/MergePopUpInputs.h"
#include "merge/store/MergeStoreRules.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

// The board cell a cash chest stands on, as the chest and its popup reach it: whether it still
// holds a closed chest, opening it, and clearing it. The board binds these to the cell.
struct CashChestCell {
    std::function<bool()> holdsChest;
    std::function<void()> open;
    std::function<void()> remove;
};

// A closed cash chest on the board: it counts down and vanishes unopened at zero (the countdown
// is not saved: a chest loaded from a save starts afresh). A tap offers it in its popup.
class CashChest : public engine::Component {
public:
    static constexpr float kMaxTimer = 300.0f;

    engine::Button* _button = nullptr;
    engine::Image* _timerImage = nullptr;
    float _timerWidth = 0.0f;
    engine::Text* _timerText = nullptr;
    float maxTimer = kMaxTimer;
    float timer = kMaxTimer;
    CashChestCell cell;

    // Counts `dt` down and updates the labels; true when the chest has just run out.
    bool Tick(float dt);
    void OnClick();

protected:
    void Awake() override;
    void Update() override;
};

// The cash chest's popup: what the chest may hold (the stage's kinds at levels 2, 4 and 5) and
// the open button for 65 merge cash; short of cash, the store's offers.
class PopUpMargeGameCashChest : public PopUpBase {
public:
    static constexpr const char* kKey = "MARGE_GAME_CASH_CHEST";
    static constexpr int Cost = 65;

    std::vector<engine::Image*> _images1, _images2, _images3;
    engine::Button* _openButton = nullptr;
    std::function<void()> openOffer;

    std::string Key() const override { return kKey; }
    void SetGrid(CashChestCell cell) { cell_ = std::move(cell); }
    void OnOpenButton();

protected:
    void OnFirstActive() override;
    void OnEnable() override;

private:
    CashChestCell cell_;
};

// The offline bonus: the merge coins earned while away, taken as they are or doubled for a
// rewarded ad.
class PopUpMargeGameOfflineBonus : public PopUpBase, public IMergeOfflineBonusInput {
public:
    static constexpr const char* kKey = "MARGE_GAME_OFFLINE_BONUS";
    static constexpr const char* kAdRewardName = "mergegame_offline_bonus";

    engine::Text* _coinText = nullptr;
    engine::Text* _timeText = nullptr;
    engine::Text* _timeText2 = nullptr;
    engine::Image* _timeFillImage = nullptr;
    float _timeFillWidth = 0.0f;
    engine::Button* _closeButton = nullptr;
    engine::Button* _rewardButton = nullptr;
    double coin = 0.0;

    std::string Key() const override { return kKey; }
    void SetOfflineBonus(double coins, int minutes) override {
        SetCoin(coins);
        SetTime(minutes);
    }
    void SetCoin(double value);
    void SetTime(int minutes);
    // Pays `times` the bonus once per opening and closes.
    void CoinGet(int times);
    void OnRewardButton();

protected:
    void OnFirstActive() override;
    void OnEnable() override;

private:
    bool paid_ = false;
};

}  // namespace qb
