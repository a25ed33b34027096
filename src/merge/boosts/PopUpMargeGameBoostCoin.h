#pragma once

#include <string>

#include "core/PopUpBase.h"
#include "engine/observable/Subscription.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

struct GameEvent;

// The coin boost's popup: while the boost runs it shows the time left and its gauge; either way
// it offers another activation for a rewarded ad, a gift ticket or merge cash (the offers when
// the cash is short). The store opener is a hook, so this folder needs no store.
class PopUpMargeGameBoostCoin : public PopUpBase {
public:
    static constexpr const char* kKey = "MARGE_GAME_BOOST_COIN";
    static constexpr const char* kAdRewardName = "merge_coin_boost_start";

    int cashNum = 20;
    engine::Button* _boostCashButton = nullptr;
    engine::Button* _boostButton = nullptr;
    engine::Button* _giftTicketBoostButton = nullptr;
    engine::GameObject* _activeObj = nullptr;
    engine::GameObject* _nonActiveObj = nullptr;
    engine::Text* _timeText = nullptr;
    engine::Text* _boostTimeText = nullptr;
    engine::Image* _timeGage = nullptr;  // its width follows the time left
    float _timeGageWidth = 0.0f;
    bool isActive = false;
    // Opens the store's offers (merge cash short). Empty: nothing opens.
    std::function<void()> openOffer;

    std::string Key() const override { return kKey; }

    // One activation: the base time lengthened by the city's marketing.
    float GetTimer() const;

    void OnAdButton();
    void OnAdRewarded(const std::string& rewardName);
    void OnGiftTicketButton();
    void OnCashButton();

protected:
    void OnFirstActive() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    void ShowActive(bool active);
    void OnGameEvent(const GameEvent& event);
    void Activate();

    engine::Subscription bus_;
};

}  // namespace qb
